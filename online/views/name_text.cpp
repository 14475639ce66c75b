/*
 * Characters are counted by their leading UTF-8 bytes, so a cut lands between code points and not
 * inside one; digits are grouped from the right.
 */
#include "online/views/name_text.h"

namespace ly::Util {

namespace {

// Byte offsets where each code point starts; a stray continuation byte counts as one of its own.
std::size_t CodePointCount(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::size_t ByteOffsetOf(const std::string& text, std::size_t codePoints) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen == codePoints) return i;
        ++seen;
    }
    return text.size();
}

}  // namespace

std::string TruncateName(const std::string& name, int count) {
    // A count below 1 means no limit. At 5, Nguyễn Thị keeps four characters plus the dots, seven
    // in all.
    if (count < 1 || CodePointCount(name) <= static_cast<std::size_t>(count)) return name;
    return name.substr(0, ByteOffsetOf(name, static_cast<std::size_t>(count - 1))) + "...";
}

std::string FormatThousands(long long value, const std::string& separator) {
    // Negating as unsigned is defined even for the smallest long long.
    std::string digits = std::to_string(value < 0 ? -static_cast<unsigned long long>(value)
                                                  : static_cast<unsigned long long>(value));
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // In 1234567 separators go before indexes 1 and 4, with 6 and 3 digits left.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
        text += digits[i];
    }
    return value < 0 ? "-" + text : text;
}

}  // namespace ly::Util
