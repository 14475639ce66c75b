#pragma once
// The game's command line: where its data lives, whether it opens a window, how many frames it
// runs, where the last frame goes as a picture, and the seed of the shared random source.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ly::app {

struct CommandLine {
    std::string dataDir;  // empty: the platform's default data folder
    bool headless = false;
    int frames = -1;  // -1: run until the game quits or the window closes
    std::string screenshot;
    std::optional<std::uint32_t> seed;
    bool help = false;
};

struct ParseResult {
    CommandLine options;
    std::string error;  // empty when the command line was understood
};

// `args` without the program name.
ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* Usage();

}  // namespace ly::app
