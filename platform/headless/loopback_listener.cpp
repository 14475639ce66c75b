/*
 * Serves canned HTTP replies to tests from a worker thread. Serve accepts a connection, reads
 * until the head and the announced body are in, records the request and passes it to Answer, which
 * asks the responder what to send. The request list is shared with the test's thread under _mutex;
 * the responder runs on the worker without that lock, so it may itself call Requests(). Every wait
 * is short or can be woken, which lets the destructor join the thread.
 */
#include "platform/headless/loopback_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <sstream>

namespace ly {

namespace {

// Taking each byte as unsigned char matters: tolower is undefined for negative values other than
// EOF.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// send may accept only part of the bytes, hence the loop. MSG_NOSIGNAL turns a peer that has hung
// up into an error return instead of a SIGPIPE that would end the process; the rest is then
// dropped.
void SendAll(int connection, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// Parses the head; returns false while it is incomplete.
bool ParseHead(const std::string& raw, RecordedRequest& out, std::size_t& bodyStart,
               std::size_t& bodyLength) {
    // Searches all the text received so far, so a blank line split between two reads is still
    // found.
    auto end = raw.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    std::istringstream head(raw.substr(0, end));
    std::string line;
    std::getline(head, line);
    std::istringstream first(line);
    first >> out.method >> out.target;
    out.headers.clear();
    bodyLength = 0;
    while (std::getline(head, line)) {
        // getline splits at the line feed and leaves the carriage return behind.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        out.headers.emplace_back(line.substr(0, colon), value);
        // Without this header the length stays 0 and the request counts as complete when its head
        // ends.
        if (Lower(line.substr(0, colon)) == "content-length") bodyLength = std::stoul(value);
    }
    bodyStart = end + 4;
    return true;
}

}  // namespace

std::string RecordedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (Lower(key) == Lower(name)) return value;
    return {};
}

bool RecordedRequest::HasHeader(const std::string& name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& h) { return Lower(h.first) == Lower(name); });
}

LoopbackListener::LoopbackListener(Responder responder) : _responder(std::move(responder)) {
    _socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(_socket, 16);
    socklen_t length = sizeof address;
    ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    // Started last, when the socket and port are set, since Serve uses the socket at once.
    _thread = std::thread([this] { Serve(); });
}

LoopbackListener::~LoopbackListener() {
    _stop = true;
    _wake.notify_all();
    // The thread still polls the socket until it ends, so closing comes after the join.
    _thread.join();
    ::close(_socket);
}

std::string LoopbackListener::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<RecordedRequest> LoopbackListener::Requests() const {
    // Returns a copy, because the worker may append and move the vector's storage at any time.
    std::lock_guard lock(_mutex);
    return _requests;
}

void LoopbackListener::Serve() {
    while (!_stop) {
        pollfd waiting{_socket, POLLIN, 0};
        // The 20 ms timeout bounds how long a set _stop goes unnoticed.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        int connection = ::accept(_socket, nullptr, nullptr);
        if (connection < 0) continue;
        RecordedRequest request;
        std::size_t bodyStart = 0, bodyLength = 0;
        bool headDone = false;
        char buffer[4096];
        while (!_stop) {
            // With a 60-byte head and Content-Length 5 this waits for 65 bytes. It is tested
            // before polling, as a client that has sent everything sends nothing more.
            if (headDone && request.raw.size() >= bodyStart + bodyLength) break;
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, 20) <= 0) continue;
            ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            // The peer closed or failed. An unfinished head is discarded below, while a short body
            // is recorded as far as it came.
            if (n <= 0) break;
            request.raw.append(buffer, static_cast<std::size_t>(n));
            if (!headDone) headDone = ParseHead(request.raw, request, bodyStart, bodyLength);
        }
        if (headDone) {
            request.body = request.raw.substr(bodyStart, bodyLength);
            {
                std::lock_guard lock(_mutex);
                // Recorded before answering, so a client that has its reply can count on finding
                // the request in the list.
                _requests.push_back(request);
            }
            Answer(connection, request);
        }
        ::close(connection);
    }
}

void LoopbackListener::Answer(int connection, const RecordedRequest& request) {
    ListenerReply reply = _responder(request);
    if (reply.delaySeconds > 0) {
        std::unique_lock lock(_mutex);
        // The wait releases the mutex, so Requests() keeps working during a delay, and a stop cuts
        // it short without a reply.
        _wake.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds),
                       [this] { return _stop.load(); });
        if (_stop) return;
    }
    if (!reply.raw.empty()) {
        SendAll(connection, reply.raw);
        return;
    }
    std::string head =
        "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\nContent-Type: " + reply.contentType +
        "\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    // The head still announces the full length: for a 10-byte body it says 10 and 5 follow.
    if (reply.closeMidReply) {
        SendAll(connection, head + reply.body.substr(0, reply.body.size() / 2));
        return;
    }
    SendAll(connection, head + reply.body);
}

}  // namespace ly
