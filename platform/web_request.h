#pragma once
// Web requests: GET and POST with headers, a UTF-8 body and a time-out. A request is sent once
// and reports through its callback on the main thread, exactly once unless it is cancelled first;
// it never throws to the caller. The engine loop polls the shared client once per frame; the
// libcurl client (platform/curl) never blocks the frame. Tests talk to a real server on loopback.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ly {

struct WebRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;            // UTF-8, sent with POST
    double timeoutSeconds = 10;  // 0: no limit

    static WebRequest Get(std::string url) { return {Method::Get, std::move(url), {}, {}, 10}; }
    static WebRequest Post(std::string url, std::string body) {
        return {Method::Post, std::move(url), {}, std::move(body), 10};
    }
    WebRequest& SetRequestHeader(std::string name, std::string value) {
        headers.emplace_back(std::move(name), std::move(value));
        return *this;
    }
};

struct WebResponse {
    long responseCode = 0;  // 0 when no answer arrived
    std::string error;      // empty on success
    std::string text;       // the body as received
    bool Succeeded() const { return error.empty() && responseCode >= 200 && responseCode < 300; }
};

// Names one request in flight; 0 is never used.
using WebRequestId = std::uint64_t;

class IWebClient {
public:
    virtual ~IWebClient() = default;
    virtual WebRequestId Send(WebRequest request, std::function<void(const WebResponse&)> done) = 0;
    // Stops a request in flight; its callback never runs. Unknown or finished ids are ignored.
    virtual void Cancel(WebRequestId id) = 0;
    // Moves requests on and delivers finished ones, on the calling (main) thread.
    virtual void Poll() = 0;
    virtual std::size_t Pending() const = 0;
    // Whether the device has any network beyond loopback.
    virtual bool IsNetworkReachable() const = 0;
};

class WebClient {
public:
    static IWebClient* Shared() { return _shared.get(); }
    static void SetShared(std::unique_ptr<IWebClient> client) { _shared = std::move(client); }
    // The engine loop's once-per-frame step.
    static void PollShared() {
        if (_shared) _shared->Poll();
    }

private:
    static inline std::unique_ptr<IWebClient> _shared;
};

// Percent-encodes everything but unreserved characters (A-Z a-z 0-9 - _ . ~), as query values need.
std::string EscapeUrl(std::string_view text);

}  // namespace ly
