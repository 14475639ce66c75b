/*
 * Turns the command line into a ServerOptions and finds the default database path. ParseOptions
 * takes the command first, then walks the flags in order, passing numbers through ParseNumber and
 * the listen address through ParseListen. Defaults come from the struct's initializers, except the
 * app name, which is filled in after the loop. The first bad argument ends parsing with a message
 * in error, and the partly filled options are dropped.
 */
#include "server/app/options.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace linkyard::scores {

const char* const kUsage =
    "usage: linkyard-scores serve [--listen ADDRESS:PORT] [--db FILE|postgresql://...] [--app NAME]... "
    "[--threads N]\n"
    "                             [--geoip FOLDER] [--rate-per-address N] [--rate-per-player N]\n"
    "       linkyard-scores seed --players N [--db FILE|postgresql://...] [--ranks redis://...] [--app "
    "NAME]\n"
    "                            [--random-seed N] [--avatars AVATARS.json] [--if-empty]\n";

namespace {

// The whole text has to be a number within the range: "12x" fails because parsing stops before the
// x, and empty text fails too. "nan" parses as a double but fails both comparisons. value may
// already be overwritten when this returns false.
template <typename Number>
bool ParseNumber(const std::string& text, Number& value, Number lowest, Number highest) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= lowest && value <= highest;
}

// Splits at the last colon, so "[::1]:8787" gives address "::1" and port 8787, while ":8787" fails
// for want of a host. The host's form isn't checked here: "localhost:80" passes, then HttpServer
// throws because it takes numeric addresses.
bool ParseListen(const std::string& text, ServerOptions& options) {
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string host = text.substr(0, colon);
    if (host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    options.address = host;
    // Port 0 is allowed and lets the system pick a free port.
    return ParseNumber<uint16_t>(text.substr(colon + 1), options.port, 0, 65535);
}

}  // namespace

std::optional<ServerOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    ServerOptions options;
    if (args.empty() || (args[0] != "serve" && args[0] != "seed")) {
        error = "expected the command serve or seed";
        return std::nullopt;
    }
    options.command = args[0];
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Handled before the check for a following value, since this flag takes none.
        if (flag == "--if-empty") {
            options.ifEmpty = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = "missing value after " + flag;
            return std::nullopt;
        }
        // Steps past the value, so the loop's own increment lands on the next flag. A repeated
        // flag overwrites the earlier value, except --app, which adds to the set.
        const std::string& value = args[++i];
        bool ok = true;
        if (flag == "--listen")
            ok = ParseListen(value, options);
        else if (flag == "--db")
            options.database = value;
        else if (flag == "--ranks") {
            options.ranks = value;
            // Just the scheme is checked here.
            ok = value.starts_with("redis://") || value.starts_with("redis+unix://");
        } else if (flag == "--app")
            options.apps.insert(value);
        else if (flag == "--threads")
            ok = ParseNumber(value, options.threads, 1, 256);
        else if (flag == "--geoip")
            options.geoipFolder = value;
        else if (flag == "--rate-per-address")
            ok = ParseNumber(value, options.addressPerSecond, 0.0, 1e9);
        else if (flag == "--rate-per-player")
            ok = ParseNumber(value, options.playerPerSecond, 0.0, 1e9);
        else if (flag == "--players")
            ok = ParseNumber<int64_t>(value, options.players, 1, 100'000'000);
        else if (flag == "--avatars")
            options.avatarsFile = value;
        else if (flag == "--random-seed")
            ok = ParseNumber<uint64_t>(value, options.seed, 0, UINT64_MAX);
        else {
            // An unknown flag at the very end never gets here; it is reported as missing its
            // value.
            error = "unknown option " + flag;
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value for " + flag + ": " + value;
            return std::nullopt;
        }
    }
    // Added after the loop so that a given --app replaces the default name instead of joining it.
    if (options.apps.empty()) options.apps.insert("linkyard");
    // --players accepts nothing below 1, so 0 means the flag was absent.
    if (options.command == "seed" && options.players == 0) {
        error = "seed needs --players N";
        return std::nullopt;
    }
    return options;
}

std::string DefaultDatabasePath() {
    std::filesystem::path folder;
    // A variable that is set but empty counts as unset; with neither variable the folder lies in
    // the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        folder = data;
    else if (const char* home = std::getenv("HOME"); home && *home)
        folder = std::filesystem::path(home) / ".local/share";
    else
        folder = ".";
    folder /= "linkyard-scores";
    // Does nothing when the folder exists and throws when it can't be made.
    std::filesystem::create_directories(folder);
    return (folder / "scores.db").string();
}

}  // namespace linkyard::scores
