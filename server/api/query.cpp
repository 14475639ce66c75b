/*
 * Turns a raw request target into a decoded path and query map, and checks and measures UTF-8
 * text. ParseTarget cuts the target at its separators first and passes the pieces through Decode,
 * so one malformed escape rejects the whole target. Decoding yields plain bytes without checking
 * that they form UTF-8; IsValidUtf8 is a separate step, and Utf8Length relies on text that has
 * passed it.
 */
#include "server/api/query.h"

#include <cstdint>

namespace linkyard::scores {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%') {
            // Both hex digits must lie inside the text: "%41" passes with i + 2 = 2 and size 3,
            // while "%4" is refused.
            if (i + 2 >= text.size()) return std::nullopt;
            int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

}  // namespace

std::optional<Target> ParseTarget(std::string_view target) {
    Target parsed;
    const size_t mark = target.find('?');
    auto path = Decode(target.substr(0, mark));
    if (!path) return std::nullopt;
    parsed.path = std::move(*path);
    if (mark == std::string_view::npos) return parsed;
    std::string_view rest = target.substr(mark + 1);
    while (!rest.empty()) {
        const size_t end = rest.find('&');
        std::string_view pair = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (pair.empty()) continue;
        const size_t equals = pair.find('=');
        // Decoding after the split keeps an escaped separator inside its piece: "a=1%262" gives
        // the value "1&2".
        auto key = Decode(pair.substr(0, equals));
        auto value = Decode(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
        if (!key || !value) return std::nullopt;
        parsed.query.try_emplace(std::move(*key), std::move(*value));
    }
    return parsed;
}

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t extra;
        uint32_t point;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            point = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            point = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            point = lead & 0x07;
        } else
            return false;
        // The last continuation byte sits at i + extra, so a sequence cut off by the end of the
        // text is refused.
        if (i + extra >= text.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // Refuses encodings longer than needed, such as C0 80 for 0, values past the Unicode
        // range, and surrogate halves.
        if (point < kSmallest[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

size_t Utf8Length(std::string_view text) {
    size_t count = 0;
    // A code point has exactly one byte that is not a continuation byte: "Å" is C3 85 and counts
    // once.
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

}  // namespace linkyard::scores
