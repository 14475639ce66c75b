/*
 * Runs web requests without blocking, on one libcurl multi handle shared by all transfers. Send
 * builds a Transfer and files it under its id; Poll drives the network, gathers the transfers
 * libcurl reports done, turns each into a WebResponse and calls its callback. Delivery, Cancel and
 * the destructor all end a transfer through Remove, and only delivery calls back. Callbacks run
 * inside Poll, never inside Send.
 */
#include "platform/curl/curl_web_client.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <string>
#include <vector>

namespace ly {

// libcurl keeps raw pointers into this object (body bytes, error buffer, write target), so it must
// stay at one address until its easy handle is cleaned up.
struct CurlWebClient::Transfer {
    WebRequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    WebRequest request;
    std::function<void(const WebResponse&)> done;
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
    bool finished = false;
    CURLcode result = CURLE_OK;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<CurlWebClient::Transfer*>(user);
    std::size_t bytes = size * count;
    // Checked before appending, so the body never grows past the limit: with 16384 allowed and
    // 16000 held, a piece of 400 is refused, while one of 384 still fits.
    if (transfer.body.size() + bytes > transfer.limit) {
        transfer.tooLarge = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// libcurl wants its global set-up once per process, before any handle.
void EnsureCurlGlobal() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)ready;
}

// The order matters: an oversized body reaches libcurl as a plain write error, so the flag is
// asked first to name the real cause. The error buffer may be empty, hence the generic text last.
std::string ErrorText(const CurlWebClient::Transfer& t) {
    if (t.tooLarge) return "Response body larger than " + std::to_string(t.limit) + " bytes";
    if (t.result == CURLE_OPERATION_TIMEDOUT) return "Request timeout";
    if (t.errorBuffer[0]) return t.errorBuffer;
    return curl_easy_strerror(t.result);
}

}  // namespace

CurlWebClient::CurlWebClient() : CurlWebClient(Options{}) {}

CurlWebClient::CurlWebClient(Options options) : _options(options) {
    EnsureCurlGlobal();
    _multi = curl_multi_init();
}

// Remove erases the map entry, so begin() moves on each round. Requests still in flight are
// dropped without a callback, and the multi handle goes last, once no easy handle is attached.
CurlWebClient::~CurlWebClient() {
    while (!_transfers.empty()) Remove(*_transfers.begin()->second);
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

WebRequestId CurlWebClient::Send(WebRequest request, std::function<void(const WebResponse&)> done) {
    auto transfer = std::make_unique<Transfer>();
    Transfer& t = *transfer;
    // Ids start at 1, so an id variable still at 0 matches no request.
    t.id = ++_lastId;
    t.request = std::move(request);
    t.done = std::move(done);
    t.limit = _options.maxResponseBytes;
    t.easy = curl_easy_init();
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for time-outs, which is unsafe in a program with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    // 2.5 seconds becomes 2500 ms; zero or less sets no overall time limit.
    if (t.request.timeoutSeconds > 0)
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(t.request.timeoutSeconds * 1000));
    if (t.request.method == WebRequest::Method::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // libcurl does not copy these bytes; they stay valid because the transfer owns the
        // request. The explicit size lets a body hold zero bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
        // No waiting for a "100 Continue" on larger bodies.
        t.headers = curl_slist_append(t.headers, "Expect:");
    }
    for (const auto& [name, value] : t.request.headers)
        t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    if (t.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    curl_multi_add_handle(static_cast<CURLM*>(_multi), e);
    WebRequestId id = t.id;
    _transfers.emplace(id, std::move(transfer));
    return id;
}

// The easy handle must leave the multi handle before its cleanup, and the header list is freed
// only after the handle that uses it. The erase destroys the transfer, so the caller's reference
// is dead afterwards.
void CurlWebClient::Remove(Transfer& transfer) {
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), transfer.easy);
    curl_easy_cleanup(transfer.easy);
    curl_slist_free_all(transfer.headers);
    _transfers.erase(transfer.id);
}

void CurlWebClient::Cancel(WebRequestId id) {
    auto it = _transfers.find(id);
    if (it != _transfers.end()) Remove(*it->second);
}

void CurlWebClient::Poll() {
    if (_transfers.empty()) return;
    auto* multi = static_cast<CURLM*>(_multi);
    int running = 0;
    curl_multi_perform(multi, &running);
    std::vector<WebRequestId> finished;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        for (auto& [id, t] : _transfers) {
            if (t->easy != msg->easy_handle) continue;
            t->finished = true;
            t->result = msg->data.result;
            // Ids are kept rather than pointers, since a callback can destroy a later transfer
            // before its turn.
            finished.push_back(id);
        }
    }
    // A callback may send or cancel anything, including transfers delivered after it.
    for (WebRequestId id : finished) {
        auto it = _transfers.find(id);
        // An earlier callback in this round cancelled it, so it is not delivered.
        if (it == _transfers.end()) continue;
        Transfer& t = *it->second;
        WebResponse response;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.responseCode);
        response.text = std::move(t.body);
        // A failed transfer can still carry a response code and part of the body: a reply cut off
        // midway may show 200 with an error text.
        if (t.result != CURLE_OK)
            response.error = ErrorText(t);
        else if (response.responseCode < 200 || response.responseCode >= 300)
            response.error = "HTTP/1.1 " + std::to_string(response.responseCode);
        // The callback is moved out and the transfer removed first, so the callback sees Pending
        // without this request, and cancelling its own id does nothing.
        auto done = std::move(t.done);
        Remove(t);
        if (done) done(response);
    }
}

// True when some non-loopback interface is up, running and has an IPv4 or IPv6 address. It sends
// nothing, so it does not prove that a server can be reached.
bool CurlWebClient::IsNetworkReachable() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool reachable = false;
    for (ifaddrs* a = list; a && !reachable; a = a->ifa_next) {
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) ||
            !(a->ifa_flags & IFF_RUNNING))
            continue;
        int family = a->ifa_addr->sa_family;
        reachable = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return reachable;
}

}  // namespace ly
