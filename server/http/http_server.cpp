#include "server/http/http_server.h"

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

class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, ScoreApi& api, std::atomic<int>& inFlight)
        : _stream(std::move(socket)), _api(api), _inFlight(inFlight) {}

    void Start() {
        beast::error_code error;
        auto peer = _stream.socket().remote_endpoint(error);
        if (!error) _peer = peer.address().to_string();
        _stream.socket().set_option(tcp::no_delay(true), error);
        Read();
    }

private:
    void Read() {
        _parser.emplace();
        _parser->body_limit(_api.Limits().maxBodyBytes);
        _parser->header_limit(kHeaderLimit);
        _stream.expires_after(kIdleTimeout);
        http::async_read(
            _stream, _buffer, *_parser,
            [self = shared_from_this()](beast::error_code error, size_t) { self->OnRead(error); });
    }

    void OnRead(beast::error_code error) {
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
        ++_inFlight;
        _api.Handle(request, [self = shared_from_this()](ApiResponse response) {
            net::post(self->_stream.get_executor(),
                      [self, response = std::move(response)]() mutable { self->Write(std::move(response)); });
        });
    }

    void Refuse(int status, const std::string& message) {
        _keepAlive = false;
        _version = 11;
        ++_inFlight;
        Write(ErrorResponse(status, message));
    }

    void Write(ApiResponse response) {
        auto reply = std::make_shared<http::response<http::string_body>>(
            static_cast<http::status>(response.status), _version);
        reply->set(http::field::server, "linkyard-scores");
        reply->set(http::field::content_type, response.contentType);
        reply->body() = std::move(response.body);
        reply->keep_alive(_keepAlive);
        reply->prepare_payload();
        http::async_write(_stream, *reply,
                          [self = shared_from_this(), reply](beast::error_code error, size_t) {
                              --self->_inFlight;
                              if (error || !reply->keep_alive()) return self->Close();
                              self->Read();
                          });
    }

    void Close() {
        beast::error_code ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
    }

    beast::tcp_stream _stream;
    ScoreApi& _api;
    std::atomic<int>& _inFlight;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    std::string _peer;
    bool _keepAlive = true;
    unsigned _version = 11;
};

}  // namespace

struct HttpServer::Loop {
    Loop(ScoreApi& api, int threads) : context(threads), acceptor(net::make_strand(context)), api(api) {}

    void Accept() {
        acceptor.async_accept(net::make_strand(context), [this](beast::error_code error, tcp::socket socket) {
            if (error == net::error::operation_aborted || !acceptor.is_open()) return;
            if (!error) std::make_shared<Session>(std::move(socket), api, inFlight)->Start();
            Accept();
        });
    }

    net::io_context context;
    tcp::acceptor acceptor;
    ScoreApi& api;
    std::atomic<int> inFlight{0};
};

HttpServer::HttpServer(ScoreApi& api, const std::string& address, uint16_t port, int threads)
    : _loop(std::make_unique<Loop>(api, threads)) {
    tcp::endpoint endpoint(net::ip::make_address(address), port);
    auto& acceptor = _loop->acceptor;
    acceptor.open(endpoint.protocol());
    acceptor.set_option(net::socket_base::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen(net::socket_base::max_listen_connections);
    _port = acceptor.local_endpoint().port();
    _loop->Accept();
    for (int i = 0; i < threads; ++i) _threads.emplace_back([this] { _loop->context.run(); });
}

HttpServer::~HttpServer() {
    Stop();
}

void HttpServer::Stop() {
    if (_stopped) return;
    _stopped = true;
    net::post(_loop->acceptor.get_executor(), [this] {
        beast::error_code ignored;
        _loop->acceptor.close(ignored);
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (_loop->inFlight > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    _loop->context.stop();
    for (auto& thread : _threads) thread.join();
}

}  // namespace linkyard::scores
