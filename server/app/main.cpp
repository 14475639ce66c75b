// linkyard-scores: the game's score server.
#include <csignal>
#include <ctime>
#include <iostream>
#include <memory>

#include "server/api/score_api.h"
#include "server/app/options.h"
#include "server/geo/country_lookup.h"
#include "server/http/http_server.h"
#include "server/ranks/redis_rank_tables.h"
#include "server/scores/score_service.h"
#include "server/store/open_store.h"

namespace linkyard::scores {
namespace {

// Whole seconds since the Unix epoch. Both commands hand this function to ScoreService as its
// clock.
int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }

int Serve(const ServerOptions& options, ScoreStore& store) {
    // Block the stop signals before any thread starts, so only sigwait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // Threads started later inherit this mask. sigwait needs the signals blocked: otherwise their
    // default action would end the process at once, without Stop and DrainWrites.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::unique_ptr<RankTables> ranks;
    // Without --ranks the pointer stays null and goes to the service that way.
    if (!options.ranks.empty()) ranks = std::make_unique<RedisRankTables>(options.ranks);
    ScoreService service(store, options.apps, Now, std::move(ranks));
    CountryLookup countries(options.geoipFolder);
    if (!countries.HasDatabase())
        std::cerr << "linkyard-scores: no GeoIP database in " << options.geoipFolder
                  << "; countries stay empty\n";
    ApiLimits limits;
    limits.addressPerSecond = options.addressPerSecond;
    // Three seconds' worth of requests: the default 20 per second gives a burst of 60. A rate of
    // 0, meaning no limit, gives a burst of 0 as well.
    limits.addressBurst = 3 * options.addressPerSecond;
    limits.playerPerSecond = options.playerPerSecond;
    limits.playerBurst = 4 * options.playerPerSecond;
    ScoreApi api(service, countries, limits);
    // Sessions keep a reference to api, so api has to outlive the server. Declaring the server
    // last also gives that order when an exception unwinds this function.
    auto server = std::make_unique<HttpServer>(api, options.address, options.port, options.threads);
    std::cout << "linkyard-scores: listening on " << options.address << ":" << server->Port() << " with "
              << service.PlayerCount() << " players" << std::endl;

    int signal = 0;
    sigwait(&stopSignals, &signal);
    std::cout << "linkyard-scores: stopping" << std::endl;
    // Once Stop returns, the loop threads are joined and no new request can reach the service, so
    // DrainWrites has a fixed amount left to finish.
    server->Stop();
    service.DrainWrites();
    // Reset comes after the drain because a write that finishes late still dispatches its answer
    // to a session's loop, and those loops belong to the server.
    server.reset();
    std::cout << "linkyard-scores: stopped" << std::endl;
    return 0;
}

int Seed(const ServerOptions& options, ScoreStore& store) {
    ScoreService service(store, options.apps, Now);
    // Returns 0, so repeating a seed command with --if-empty counts as success.
    if (options.ifEmpty && service.PlayerCount() > 0) {
        std::cout << "linkyard-scores: " << service.PlayerCount() << " players stored already; not seeding"
                  << std::endl;
        return 0;
    }
    SeedPlayers players(options.seed, options.avatarsFile.empty() ? std::vector<std::string>{}
                                                                  : ReadAvatarIds(options.avatarsFile));
    // The set iterates in name order, so "--app b --app a" seeds a first, whatever the order of
    // the flags.
    for (const auto& app : options.apps) {
        std::cout << "linkyard-scores: seeding " << options.players << " players for " << app << std::endl;
        service.Seed(app, options.players, players, [&](int64_t done) {
            // The second condition reports the end of a total that is no multiple of 100,000:
            // 250,000 players end with a line of their own.
            if (done % 100'000 == 0 || done == options.players)
                std::cout << "linkyard-scores: " << done << " of " << options.players << " written"
                          << std::endl;
        });
    }
    // Shared tables are filled again from the store by the next server that starts.
    if (!options.ranks.empty()) RedisRankTables(options.ranks).Clear();
    std::cout << "linkyard-scores: " << service.PlayerCount() << " players stored" << std::endl;
    return 0;
}

}  // namespace
}  // namespace linkyard::scores

int main(int argc, char** argv) {
    using namespace linkyard::scores;
    std::string error;
    auto options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "linkyard-scores: " << error << "\n" << kUsage;
        return 2;
    }
    // Finding the default database creates a folder and can throw, so it belongs inside the try.
    // Exit status 1 means a failure at run time, 2 a bad command line.
    try {
        const std::string database = options->database.empty() ? DefaultDatabasePath() : options->database;
        auto store = OpenStore(database);
        // ParseOptions lets through just "serve" and "seed", so anything else here is "seed".
        return options->command == "serve" ? Serve(*options, *store) : Seed(*options, *store);
    } catch (const std::exception& failure) {
        std::cerr << "linkyard-scores: " << failure.what() << std::endl;
        return 1;
    }
}
