#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "server/api/score_api.h"
#include "server/geo/country_lookup.h"
#include "server/http/http_server.h"
#include "server/scores/score_service.h"
#include "server/store/score_store.h"

namespace linkyard::scores::testing {

struct HttpReply {
    int status = 0;
    std::string body;
    nlohmann::json Json() const { return nlohmann::json::parse(body, nullptr, false); }
};

// A plain HTTP/1.1 client for one request per connection.
HttpReply SendHttp(uint16_t port, const std::string& method, const std::string& target,
                   const std::string& body = "", const std::map<std::string, std::string>& headers = {});

// A temporary folder removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::filesystem::path Path(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

// Where a test's data goes for the kind "SQLite" (a file in the folder), "PostgreSQL" (the cluster
// named by LINKYARD_TEST_POSTGRES_URL, emptied first) or "PostgreSQLRedis" (that cluster and shared
// tables in the Redis named by LINKYARD_TEST_REDIS_URL, emptied first). The database is empty when
// those servers are not at hand.
struct TestStores {
    std::string database;
    std::string ranks;  // a Redis URL, or empty for tables in memory
};
TestStores TestStoresFor(const std::string& kind, const TempFolder& folder);

// The whole server on a free loopback port over a store, with a clock the test moves.
class TestServer {
public:
    // The server's limits without the rate limits, which the tests that want them set.
    static ApiLimits Unthrottled() {
        ApiLimits limits;
        limits.addressPerSecond = limits.playerPerSecond = 0;
        return limits;
    }

    static constexpr int64_t kThursdayNoon = 1'767'268'800;  // 2026-01-01 12:00 UTC

    explicit TestServer(const TestStores& stores, int64_t now = kThursdayNoon,
                        ApiLimits limits = Unthrottled());
    ~TestServer();

    uint16_t Port() const { return _http->Port(); }
    void SetClock(int64_t now) { *_now = now; }
    ScoreService& Service() { return *_service; }

    // Signs the way the game does: MD5 of the body and the MD5 of the token.
    HttpReply Post(const std::string& path, const std::string& body, const std::string& token = "");
    HttpReply Get(const std::string& target, const std::string& token = "");
    // Logs a device in and returns its access token.
    std::string LogIn(const std::string& deviceId);

private:
    std::shared_ptr<std::atomic<int64_t>> _now;
    std::unique_ptr<ScoreStore> _store;
    std::unique_ptr<ScoreService> _service;
    CountryLookup _countries;
    std::unique_ptr<ScoreApi> _api;
    std::unique_ptr<HttpServer> _http;
};

}  // namespace linkyard::scores::testing
