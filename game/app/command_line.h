#pragma once
// The game's command line: where its data lives, whether it opens a window, how many frames it
// runs, where the last frame goes as a picture, the seed of the shared random source, how far
// the device clock is shifted (to try the real-clock features without waiting), which score
// server the game talks to and the shape of the screen it lays itself out for.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ly::app {

struct CommandLine {
    std::string dataDir;  // empty: the platform's default data folder
    bool headless = false;
    int frames = -1;  // -1: run until the game quits or the window closes
    std::string screenshot;
    std::optional<std::uint32_t> seed;
    std::int64_t clockOffsetSeconds = 0;  // added to the device clock before the game starts
    std::string scoreServer;              // empty: LINKYARD_SCORE_SERVER, else the one content names
    // The screen the game lays itself out for; a window shows it scaled to fit.
    int screenWidth = 720;
    int screenHeight = 1280;
    bool help = false;
};

struct ParseResult {
    CommandLine options;
    std::string error;  // empty when the command line was understood
};

// `args` without the program name.
ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* Usage();

// Whether `url` can name a score server: http:// or https:// followed by a host.
bool IsServerUrl(const std::string& url);

// "WxH", a screen of a phone's shape: each side 360 to 4096 pixels, from 9 wide by 20 high up to
// square; nullopt otherwise.
std::optional<std::pair<int, int>> ParseScreenSize(const std::string& text);

// A signed span with one unit: s, m, h or d ("90m", "3h", "-2d"), in seconds; nullopt when
// the text is not such a span or lies beyond ten thousand days.
std::optional<std::int64_t> ParseClockOffset(const std::string& text);

}  // namespace ly::app
