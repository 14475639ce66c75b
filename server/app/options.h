#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace linkyard::scores {

struct ServerOptions {
    std::string command;  // "serve" or "seed"
    std::string address = "127.0.0.1";
    uint16_t port = 8787;
    std::string database;  // empty: scores.db in the data folder
    std::string ranks;     // a Redis URL: score tables shared by several processes
    std::set<std::string> apps;
    int threads = 2;
    std::string geoipFolder = "/usr/share/GeoIP";
    double addressPerSecond = 20;  // 0: no limit
    double playerPerSecond = 5;
    int64_t players = 0;      // seed
    uint64_t seed = 1;        // seed's random source
    std::string avatarsFile;  // the game's avatar list, for seeded players' pictures
    bool ifEmpty = false;     // seed only a store without players
};

// Parses the command line; nullopt with a message in error for bad input.
std::optional<ServerOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);

// scores.db in $XDG_DATA_HOME/linkyard-scores (or ~/.local/share/linkyard-scores), creating the folder.
std::string DefaultDatabasePath();

extern const char* const kUsage;

}  // namespace linkyard::scores
