/*
 * Serves HTTP for a ScoreApi over several single-threaded event loops. The first loop also accepts
 * connections and deals them out in turn; each one becomes a Session that stays on its loop. A
 * session reads a request, passes it to the API, writes the answer and reads again while the
 * connection is kept alive, so it has one request in hand at a time. Pending callbacks own the
 * session through shared_ptr, and it goes away when none is left. The shared inFlight counter lets
 * Stop wait for unfinished answers.
 */
#include "server/http/http_server.h"

// Boost.Asio uses std::exchange without including it.
#include <utility>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <optional>

#include "server/http/api_request_from_http.h"

namespace linkyard::scores {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

constexpr auto kIdleTimeout = std::chrono::seconds(30);
constexpr unsigned kHeaderLimit = 8 * 1024;

// The head of an answer, written by hand: Beast's serializer costs more than the rest of a
// cached score table.
void WriteHead(std::string& head, const ApiResponse& response, unsigned version, bool keepAlive) {
    head.clear();
    head += version == 10 ? "HTTP/1.0 " : "HTTP/1.1 ";
    head += std::to_string(response.status);
    head += ' ';
    const auto reason = http::obsolete_reason(static_cast<http::status>(response.status));
    head.append(reason.data(), reason.size());
    head += "\r\nServer: linkyard-scores\r\nContent-Type: ";
    head += response.contentType;
    head += "\r\nContent-Length: ";
    head += std::to_string(response.body.size());
    // HTTP/1.0 closes by default and 1.1 stays open, so the header is sent just when the answer
    // departs from its version's default.
    if (keepAlive && version == 10) head += "\r\nConnection: keep-alive";
    if (!keepAlive && version != 10) head += "\r\nConnection: close";
    head += "\r\n\r\n";
}

class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, ScoreApi& api, std::atomic<int>& inFlight)
        : _stream(std::move(socket)), _api(api), _inFlight(inFlight) {}

    void Start() {
        beast::error_code error;
        auto peer = _stream.socket().remote_endpoint(error);
        // On failure the address stays empty, which the country lookup treats as local.
        if (!error) _peer = peer.address().to_string();
        _stream.socket().set_option(tcp::no_delay(true), error);
        Read();
    }

private:
    void Read() {
        // A parser handles one message, so each request gets a new one. _buffer is kept, since it
        // may already hold the start of the next request.
        _parser.emplace();
        _parser->body_limit(_api.Limits().maxBodyBytes);
        _parser->header_limit(kHeaderLimit);
        // Set anew for every request: after an answer, the client has 30 seconds to deliver its
        // whole next request.
        _stream.expires_after(kIdleTimeout);
        http::async_read(
            _stream, _buffer, *_parser,
            [self = shared_from_this()](beast::error_code error, size_t) { self->OnRead(error); });
    }

    void OnRead(beast::error_code error) {
        // The peer has gone, took too long, or the operation was cancelled, so no answer is
        // attempted.
        if (error == http::error::end_of_stream || error == net::error::eof ||
            error == beast::error::timeout || error == net::error::connection_reset ||
            error == net::error::operation_aborted) {
            return Close();
        }
        if (error == http::error::body_limit) return Refuse(413, "body too large");
        if (error == http::error::header_limit) return Refuse(431, "headers too large");
        if (error) return Refuse(400, "malformed HTTP request");

        auto& message = _parser->get();
        _keepAlive = message.keep_alive();
        _version = message.version();
        ApiRequest request = ToApiRequest(std::move(message), _peer);
        // Balanced by the decrement when Write completes; Stop waits for the count to reach zero.
        ++_inFlight;
        // Reads are answered at once on this loop's thread; writes from the writer thread once
        // durable, and dispatch hands those back to this loop.
        _api.Handle(request, [self = shared_from_this()](ApiResponse response) {
            // Fetched first, because self moves into the lambda below.
            auto executor = self->_stream.get_executor();
            net::dispatch(executor, [self = std::move(self), response = std::move(response)]() mutable {
                self->Write(std::move(response));
            });
        });
    }

    // The rest of a refused request is still unread and can't be taken for a new one, so the
    // connection closes after the answer. The count goes up here too, because Write's completion
    // lowers it.
    void Refuse(int status, const std::string& message) {
        _keepAlive = false;
        _version = 11;
        ++_inFlight;
        Write(ErrorResponse(status, message));
    }

    void Write(ApiResponse response) {
        WriteHead(_head, response, _version, _keepAlive);
        _body = std::move(response.body);
        // async_write doesn't copy the bytes, so head and body live in members until it completes.
        const std::array<net::const_buffer, 2> buffers{net::buffer(_head), net::buffer(_body)};
        net::async_write(_stream, buffers, [self = shared_from_this()](beast::error_code error, size_t) {
            // Comes before the error check so that a failed write is counted off as well.
            --self->_inFlight;
            if (error || !self->_keepAlive) return self->Close();
            self->Read();
        });
    }

    void Close() {
        beast::error_code ignored;
        // Ends the sending side; the socket itself closes when the last reference to the session
        // goes.
        _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
    }

    beast::tcp_stream _stream;
    ScoreApi& _api;
    std::atomic<int>& _inFlight;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    std::string _peer;
    std::string _head, _body;
    bool _keepAlive = true;
    unsigned _version = 11;
};

}  // namespace

// One event loop per thread, each with its own connections: no strand and no lock between
// the threads on the way through a request.
struct HttpServer::Loops {
    Loops(ScoreApi& api, int threads)
        : contexts(MakeContexts(threads)), acceptor(*contexts.front()), api(api) {
        for (auto& context : contexts) guards.emplace_back(net::make_work_guard(*context));
    }

    static std::vector<std::unique_ptr<net::io_context>> MakeContexts(int threads) {
        std::vector<std::unique_ptr<net::io_context>> made;
        // The hint 1 tells Asio that a single thread runs this context.
        for (int i = 0; i < threads; ++i) made.push_back(std::make_unique<net::io_context>(1));
        return made;
    }

    void Accept() {
        // With three loops, connections go to loops 0, 1, 2 and then 0 again.
        net::io_context& next = *contexts[nextLoop++ % contexts.size()];
        acceptor.async_accept(next, [this](beast::error_code error, tcp::socket socket) {
            if (error == net::error::operation_aborted || !acceptor.is_open()) return;
            if (!error) {
                auto executor = socket.get_executor();
                // This handler runs on the acceptor's loop; posting starts the session on the
                // thread that will run its later callbacks.
                net::post(executor, [this, socket = std::move(socket)]() mutable {
                    std::make_shared<Session>(std::move(socket), api, inFlight)->Start();
                });
            }
            // Also reached after a failed accept, so one error doesn't end accepting.
            Accept();
        });
    }

    void StopAll() {
        // The guards keep run() from returning on an idle loop.
        guards.clear();
        for (auto& context : contexts) context->stop();
    }

    std::vector<std::unique_ptr<net::io_context>> contexts;
    std::vector<net::executor_work_guard<net::io_context::executor_type>> guards;
    tcp::acceptor acceptor;
    ScoreApi& api;
    size_t nextLoop = 0;
    std::atomic<int> inFlight{0};
};

// At least one loop is made, since the acceptor needs the first. A bad address or a taken port
// throws before any thread starts.
HttpServer::HttpServer(ScoreApi& api, const std::string& address, uint16_t port, int threads)
    : _loops(std::make_unique<Loops>(api, std::max(threads, 1))) {
    tcp::endpoint endpoint(net::ip::make_address(address), port);
    auto& acceptor = _loops->acceptor;
    acceptor.open(endpoint.protocol());
    acceptor.set_option(net::socket_base::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen(net::socket_base::max_listen_connections);
    _port = acceptor.local_endpoint().port();
    // No loop thread runs yet, so the acceptor can be used from here.
    _loops->Accept();
    for (auto& context : _loops->contexts)
        _threads.emplace_back([context = context.get()] { context->run(); });
}

HttpServer::~HttpServer() { Stop(); }

// A second call, such as the destructor's, returns at once. It joins the loop threads, so it can't
// run on one of them.
void HttpServer::Stop() {
    if (_stopped) return;
    _stopped = true;
    // Closed on its own loop, because the accept handler uses the acceptor there.
    net::post(_loops->acceptor.get_executor(), [this] {
        beast::error_code ignored;
        _loops->acceptor.close(ignored);
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The loops keep running meanwhile so answers can go out; after five seconds the remaining
    // ones are abandoned.
    while (_loops->inFlight > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    _loops->StopAll();
    for (auto& thread : _threads) thread.join();
}

}  // namespace linkyard::scores
