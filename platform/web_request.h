#pragma once
// Web requests: GET and POST with headers, a UTF-8 body and a time-out. A request is sent once
// and reports through its callback on the main thread; it never throws to the caller. The desktop
// client polls libcurl once per frame; tests talk to a real server on loopback.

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
    std::string body;  // UTF-8, sent with POST
    double timeoutSeconds = 10;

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

class IWebClient {
public:
    virtual ~IWebClient() = default;
    virtual void Send(WebRequest request, std::function<void(const WebResponse&)> done) = 0;
    // Moves requests on and delivers finished ones; the host calls it once per frame.
    virtual void Poll() = 0;
    virtual std::size_t Pending() const = 0;
};

class WebClient {
public:
    static IWebClient* Shared() { return _shared.get(); }
    static void SetShared(std::unique_ptr<IWebClient> client) { _shared = std::move(client); }

private:
    static inline std::unique_ptr<IWebClient> _shared;
};

// Percent-encodes everything but unreserved characters (A-Z a-z 0-9 - _ . ~), as query values need.
std::string EscapeUrl(std::string_view text);

}  // namespace ly
