/*
 * Turns the argument list into options in one pass from left to right, stopping at the first
 * argument it can't accept. Numbers, spans and sizes go through small parsers that return nullopt
 * for bad text, and the pass turns that into a message quoting the text. Options read before a
 * mistake stay in the result, so a caller has to look at `error` before using them.
 */
#include "game/app/command_line.h"

#include <charconv>
#include <tuple>

namespace ly::app {
namespace {

// Accepts the text only if all of it is one number of at least `min`. "12x" fails because reading
// stops before the end, and 99999999999 fails for an int because from_chars reports the overflow.
// Empty text, a leading space and a plus sign fail too, and an unsigned T takes no minus sign, so
// a seed of "-1" is refused instead of wrapping round.
template <typename T>
std::optional<T> ParseNumber(const std::string& text, T min) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int64_t> ParseClockOffset(const std::string& text) {
    // The shortest span is one digit and a unit; this also keeps back() off an empty text.
    if (text.size() < 2) return std::nullopt;
    std::int64_t unit = 0;
    switch (text.back()) {
        case 's': unit = 1; break;
        case 'm': unit = 60; break;
        case 'h': unit = 3600; break;
        case 'd': unit = 86400; break;
        default: return std::nullopt;
    }
    std::string number = text.substr(0, text.size() - 1);
    bool negative = number[0] == '-';
    // The sign comes off here and the rest must be at least 0, so a second sign, as in "--2h", is
    // refused.
    if (negative || number[0] == '+') number.erase(0, 1);
    auto count = ParseNumber<std::int64_t>(number, 0);
    constexpr std::int64_t kMaxSeconds = 10'000LL * 86400;
    // Dividing the limit instead of multiplying the count means the products below can't overflow.
    // For days the limit is 864000000 / 86400 = 10000, so 10001d is refused.
    if (!count || *count > kMaxSeconds / unit) return std::nullopt;
    return negative ? -*count * unit : *count * unit;
}

std::optional<std::pair<int, int>> ParseScreenSize(const std::string& text) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    auto width = ParseNumber<int>(text.substr(0, x), 360);
    // A second x, as in "720x1280x2", stays in this part and makes it fail as a number.
    auto height = ParseNumber<int>(text.substr(x + 1), 360);
    // Both values must be present before the shape is compared. That comparison multiplies across
    // to stay in whole numbers: 720x1600 gives 14400 on both sides, exactly 9:20, and passes.
    if (!width || !height || *width > 4096 || *height > 4096) return std::nullopt;
    // Narrower than 9:20 or wider than square, the layouts are not made for it.
    if (*width * 20 < *height * 9 || *width > *height) return std::nullopt;
    return std::pair{*width, *height};
}

bool IsServerUrl(const std::string& url) {
    for (const char* scheme : {"http://", "https://"}) {
        std::string prefix = scheme;
        if (url.rfind(prefix, 0) == 0) return url.size() > prefix.size() && url[prefix.size()] != '/';
    }
    return false;
}

const char* Usage() {
    return "usage: linkyard [options]\n"
           "  --data-dir DIR     keep saved games in DIR (default: the user's data folder)\n"
           "  --headless         run without a window\n"
           "  --frames N         stop after N frames, saving first\n"
           "  --screenshot FILE  write the last frame to FILE as a PNG\n"
           "  --seed N           seed the random source (0 to 4294967295), for repeatable runs\n"
           "  --clock-offset T   shift the device clock by T: a whole number with s, m, h or d, e.g. 3h, "
           "-2d\n"
           "  --score-server URL talk to the score server at URL, e.g. http://127.0.0.1:8787\n"
           "                     (default: LINKYARD_SCORE_SERVER, else the one in content/online.json)\n"
           "  --screen WxH       lay the game out for a screen of W by H pixels (default 720x1280), from\n"
           "                     9:20 to square; a window shows it scaled to fit\n"
           "  --help             show this text\n";
}

// A repeated option overwrites the earlier value, so the last one wins.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    CommandLine& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option that reads args[++i] below has to be listed here as well, or that read could
        // run past the end.
        bool takesValue = arg == "--data-dir" || arg == "--frames" || arg == "--screenshot" ||
                          arg == "--seed" || arg == "--clock-offset" || arg == "--score-server" ||
                          arg == "--screen";
        // Whatever follows counts as the value, even if it looks like an option itself.
        if (takesValue && (i + 1 >= args.size() || args[i + 1].empty())) {
            result.error = arg + " needs a value";
            return result;
        }
        if (arg == "--help") {
            // Parsing goes on, so a bad option after --help still sets the error.
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--data-dir") {
            o.dataDir = args[++i];
        } else if (arg == "--screenshot") {
            o.screenshot = args[++i];
        } else if (arg == "--frames") {
            // The increment leaves i on the value, so args[i] in the message is the refused text.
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
        } else if (arg == "--clock-offset") {
            auto seconds = ParseClockOffset(args[++i]);
            if (!seconds) {
                result.error = "--clock-offset needs a span such as 90m, 3h or -2d, not '" + args[i] + "'";
                return result;
            }
            o.clockOffsetSeconds = *seconds;
        } else if (arg == "--score-server") {
            if (!IsServerUrl(args[++i])) {
                result.error = "--score-server needs an http:// or https:// URL, not '" + args[i] + "'";
                return result;
            }
            o.scoreServer = args[i];
        } else if (arg == "--screen") {
            auto size = ParseScreenSize(args[++i]);
            if (!size) {
                result.error =
                    "--screen needs a size such as 720x1280, from 9:20 to square, not '" + args[i] + "'";
                return result;
            }
            std::tie(o.screenWidth, o.screenHeight) = *size;
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    return result;
}

}  // namespace ly::app
