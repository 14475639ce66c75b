#pragma once
// A tiny HTTP/1.1 listener on a free loopback port for tests: it records each request byte for byte
// and answers with what the test's responder returns, which can also stall, close mid-reply or send
// raw bytes. One connection at a time, one request per connection, served on its own thread.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ly {

struct RecordedRequest {
    std::string raw;  // everything received, head and body
    std::string method;
    std::string target;  // path and query as sent
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The value of the first header of that name (any case), or "" when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

struct ListenerReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    double delaySeconds = 0;     // wait before answering
    bool closeMidReply = false;  // send the head and half the body, then close
    std::string raw;             // when set, sent as is instead of a built reply
};

class LoopbackListener {
public:
    using Responder = std::function<ListenerReply(const RecordedRequest&)>;

    explicit LoopbackListener(Responder responder);
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    int Port() const { return _port; }
    // "http://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const;
    std::vector<RecordedRequest> Requests() const;

private:
    void Serve();
    void Answer(int connection, const RecordedRequest& request);

    Responder _responder;
    int _socket = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::vector<RecordedRequest> _requests;
    std::thread _thread;
};

}  // namespace ly
