#include "game/app/command_line.h"

#include <charconv>

namespace ly::app {
namespace {

template <typename T>
std::optional<T> ParseNumber(const std::string& text, T min) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min) return std::nullopt;
    return value;
}

}  // namespace

const char* Usage() {
    return "usage: linkyard [options]\n"
           "  --data-dir DIR     keep saved games in DIR (default: the user's data folder)\n"
           "  --headless         run without a window\n"
           "  --frames N         stop after N frames, saving first\n"
           "  --screenshot FILE  write the last frame to FILE as a PNG\n"
           "  --seed N           seed the random source (0 to 4294967295), for repeatable runs\n"
           "  --help             show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    CommandLine& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool takesValue =
            arg == "--data-dir" || arg == "--frames" || arg == "--screenshot" || arg == "--seed";
        if (takesValue && (i + 1 >= args.size() || args[i + 1].empty())) {
            result.error = arg + " needs a value";
            return result;
        }
        if (arg == "--help") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--data-dir") {
            o.dataDir = args[++i];
        } else if (arg == "--screenshot") {
            o.screenshot = args[++i];
        } else if (arg == "--frames") {
            auto n = ParseNumber<int>(args[++i], 1);
            if (!n) {
                result.error = "--frames needs a whole number of at least 1, not '" + args[i] + "'";
                return result;
            }
            o.frames = *n;
        } else if (arg == "--seed") {
            auto n = ParseNumber<std::uint32_t>(args[++i], 0);
            if (!n) {
                result.error = "--seed needs a whole number from 0 to 4294967295, not '" + args[i] + "'";
                return result;
            }
            o.seed = *n;
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    return result;
}

}  // namespace ly::app
