/*
 * Runs the whole server inside the test process and talks to it over loopback. Post and Get build
 * their headers and hand the request to SendHttp, which opens a fresh connection to the server's
 * port. LogIn returns the token that later calls pass back in. TestStoresFor comes before the
 * server, since it picks and empties the storage that the constructor opens.
 */
#include "server/testing/test_server.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cstdlib>
#include <random>

#include "server/ranks/redis_rank_tables.h"
#include "server/security/crypto.h"
#include "server/store/open_store.h"
#include "server/store/postgres_store.h"

namespace linkyard::scores::testing {

namespace net = boost::asio;
namespace http = boost::beast::http;

HttpReply SendHttp(uint16_t port, const std::string& method, const std::string& target,
                   const std::string& body, const std::map<std::string, std::string>& headers) {
    net::io_context context;
    net::ip::tcp::socket socket(context);
    socket.connect({net::ip::make_address("127.0.0.1"), port});
    http::request<http::string_body> request(http::string_to_verb(method), target, 11);
    request.set(http::field::host, "127.0.0.1");
    for (const auto& [name, value] : headers) request.set(name, value);
    request.body() = body;
    // Sets Content-Length from the body, so it has to follow the body's assignment.
    request.prepare_payload();
    http::write(socket, request);
    boost::beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    // Replies over Beast's default limit of 8 MB would make the read throw.
    parser.body_limit(64 * 1024 * 1024);
    http::read(socket, buffer, parser);
    return HttpReply{static_cast<int>(parser.get().result_int()), parser.get().body()};
}

TempFolder::TempFolder() {
    std::random_device random;
    _path = std::filesystem::temp_directory_path() / ("linkyard-scores-" + std::to_string(random()));
    std::filesystem::create_directories(_path);
}

TempFolder::~TempFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

TestStores TestStoresFor(const std::string& kind, const TempFolder& folder) {
    if (kind == "SQLite") return {folder.Path("scores.db").string(), ""};
    const char* postgres = std::getenv("LINKYARD_TEST_POSTGRES_URL");
    const char* redis = std::getenv("LINKYARD_TEST_REDIS_URL");
    // An empty variable counts as unset. The variables are checked before anything is dropped, so
    // a missing Redis URL leaves the PostgreSQL data alone.
    if (!postgres || !*postgres || (kind == "PostgreSQLRedis" && (!redis || !*redis))) return {};
    PostgresStore::DropSchema(postgres);
    if (kind != "PostgreSQLRedis") return {postgres, ""};
    RedisRankTables(redis).Clear();
    return {postgres, redis};
}

// Members are built in the order the class declares them, from the clock and store up to the HTTP
// server. The service's clock shares _now, so SetClock moves time for a running server, and port 0
// lets the system choose a free port.
TestServer::TestServer(const TestStores& stores, int64_t now, ApiLimits limits)
    : _now(std::make_shared<std::atomic<int64_t>>(now)),
      _store(OpenStore(stores.database)),
      _service(std::make_unique<ScoreService>(
          *_store, std::set<std::string>{"linkyard"}, [clock = _now] { return clock->load(); },
          stores.ranks.empty() ? nullptr : std::make_unique<RedisRankTables>(stores.ranks))),
      _countries("/usr/share/GeoIP"),
      _api(std::make_unique<ScoreApi>(*_service, _countries, limits)),
      _http(std::make_unique<HttpServer>(*_api, "127.0.0.1", 0, 2)) {}

TestServer::~TestServer() {
    // Requests have to end first, or they could add writes while the queue drains. The store is
    // still alive here because members are destroyed after this body.
    _http->Stop();
    _service->DrainWrites();
}

HttpReply TestServer::Post(const std::string& path, const std::string& body, const std::string& token) {
    std::map<std::string, std::string> headers{{"Content-Type", "application/json"},
                                               {"X-Sign", Md5Hex(body + Md5Hex(token))}};
    if (!token.empty()) headers["Authorization"] = "Bearer " + token;
    return SendHttp(Port(), "POST", path, body, headers);
}

HttpReply TestServer::Get(const std::string& target, const std::string& token) {
    std::map<std::string, std::string> headers;
    if (!token.empty()) headers["Authorization"] = "Bearer " + token;
    return SendHttp(Port(), "GET", target, "", headers);
}

std::string TestServer::LogIn(const std::string& deviceId) {
    auto reply = Post("/login", nlohmann::json{{"appName", "linkyard"}, {"deviceId", deviceId}}.dump());
    return reply.Json().value("accessToken", "");
}

}  // namespace linkyard::scores::testing
