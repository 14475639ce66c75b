#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>
#include <string>

#include "server/api/http_message.h"
#include "server/geo/country_lookup.h"
#include "server/scores/score_service.h"
#include "server/security/rate_limiter.h"

namespace linkyard::scores {

struct ApiLimits {
    size_t maxBodyBytes = 16 * 1024;
    size_t maxNameLength = 24;       // code points
    size_t maxDataBytes = 4 * 1024;  // privateData and publicData each
    size_t maxDeviceIdBytes = 128;
    int64_t maxTableLimit = 100;
    // Requests per second and burst, per caller address and per player; a rate of 0 is no limit.
    double addressPerSecond = 20, addressBurst = 60;
    double playerPerSecond = 5, playerBurst = 20;
};

// The score server's endpoints over the service: login, change data, score tables, the caller's
// country, health and metrics. Every refusal is a 4xx status with a JSON "error" member.
class ScoreApi {
public:
    ScoreApi(ScoreService& service, const CountryLookup& countries, ApiLimits limits = {});

    // respond runs exactly once, on this thread or, for writes, on the writer thread once durable.
    void Handle(const ApiRequest& request, Respond respond);

    const ApiLimits& Limits() const { return _limits; }

private:
    void Route(const ApiRequest& request, const Respond& respond);
    void LogIn(const ApiRequest& request, Respond respond);
    void ChangeData(const ApiRequest& request, Respond respond);
    void Top(const ApiRequest& request, const std::map<std::string, std::string>& query, Respond respond);
    void Country(const ApiRequest& request, Respond respond);
    ApiResponse Metrics() const;
    // The token's player, or nullopt after answering 401.
    std::optional<int64_t> Authorise(const ApiRequest& request, const Respond& respond);
    bool SignatureValid(const ApiRequest& request) const;
    void Count(int status);

    // The text of the rows shown most (the first rows of each table), kept while those rows stand.
    class RenderedRows {
    public:
        std::string Get(const std::shared_ptr<const std::vector<TableRow>>& rows);

    private:
        static constexpr size_t kEntries = 16;
        std::mutex _mutex;
        std::vector<std::pair<std::shared_ptr<const std::vector<TableRow>>, std::string>> _entries;
    };

    ScoreService& _service;
    const CountryLookup& _countries;
    const ApiLimits _limits;
    RateLimiter _byAddress, _byPlayer;
    RenderedRows _renderedRows;

    std::atomic<uint64_t> _requests{0}, _logins{0}, _changes{0}, _tables{0}, _countryLookups{0};
    std::atomic<uint64_t> _refused4xx{0}, _failed5xx{0}, _throttled{0};
};

ApiResponse ErrorResponse(int status, const std::string& message);

}  // namespace linkyard::scores
