#pragma once
// The web-request client over libcurl's multi interface. Send only queues a transfer; Poll, called
// once per frame on the main thread, moves every transfer on without waiting and delivers the
// finished ones. https URLs are verified against the system's certificates; redirects are not
// followed; a reply body past the size limit ends the transfer as a failure.

#include <cstddef>
#include <map>
#include <memory>

#include "platform/web_request.h"

namespace ly {

class CurlWebClient : public IWebClient {
public:
    struct Options {
        std::size_t maxResponseBytes = 4 * 1024 * 1024;
    };

    CurlWebClient();
    explicit CurlWebClient(Options options);
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    WebRequestId Send(WebRequest request, std::function<void(const WebResponse&)> done) override;
    void Cancel(WebRequestId id) override;
    void Poll() override;
    std::size_t Pending() const override { return _transfers.size(); }
    bool IsNetworkReachable() const override;

    struct Transfer;  // one request in flight

private:
    void Remove(Transfer& transfer);

    Options _options;
    void* _multi = nullptr;
    WebRequestId _lastId = 0;
    std::map<WebRequestId, std::unique_ptr<Transfer>> _transfers;
};

}  // namespace ly
