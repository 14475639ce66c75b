/*
 * Writes and reads strings that start with their byte count, and repairs malformed UTF-8. Both Lps
 * methods have to agree on the grouping, lowest seven bits first; reading ends in SanitizeUtf8.
 */
#include "foundation/save/nrbf_bytes.h"

namespace ly {

void ByteWriter::Lps(std::string_view text) {
    std::uint32_t length = std::uint32_t(text.size());
    // The high bit says that another group follows: 300 gives 0xAC 0x02. Length 0 still needs one
    // byte, hence the do loop.
    do {
        std::uint8_t group = length & 0x7f;
        length >>= 7;
        U8(length ? group | 0x80 : group);
    } while (length);
    _bytes.append(text.data(), text.size());
}

std::string ByteReader::Lps(std::size_t maxLength) {
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        std::uint8_t group = U8();
        // The fifth group starts at bit 28, so three bits keep the length below 2^31.
        if (i == 4 && group > 0x07) throw NrbfError("string length out of range");
        length |= std::uint32_t(group & 0x7f) << (7 * i);
        if (!(group & 0x80)) break;
        if (i == 4) throw NrbfError("string length out of range");
    }
    if (length > maxLength) throw NrbfError("string too long");
    // Checked first, because substr would quietly return a shorter view.
    Need(length);
    std::string_view text = _bytes.substr(_pos, length);
    _pos += length;
    return SanitizeUtf8(text);
}

std::string SanitizeUtf8(std::string_view text) {
    static const char kReplacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = std::uint8_t(text[i]);
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xe  ? 2
                    : (byte >> 3) == 0x1e ? 3
                                          : -1;
        bool valid = extra >= 0;
        // Keeps the lead byte's own bits: five, four or three for one, two or three trailing
        // bytes.
        std::uint32_t code = extra > 0 ? byte & (0x3fu >> extra) : byte;
        for (int k = 1; valid && k <= extra; ++k) {
            if (i + k >= text.size() || (std::uint8_t(text[i + k]) & 0xc0) != 0x80)
                valid = false;
            else
                code = (code << 6) | (std::uint8_t(text[i + k]) & 0x3f);
        }
        // Reject overlong forms, surrogates and values beyond the Unicode range.
        static const std::uint32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
        if (valid && (code < kMinimum[extra] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff))
            valid = false;
        if (valid) {
            out.append(text.data() + i, std::size_t(extra) + 1);
            i += std::size_t(extra) + 1;
        } else {
            out += kReplacement;
            // Moves one byte only, so 0xE2 0x82 0x41 gives two replacements and keeps the A.
            ++i;
        }
    }
    return out;
}

}  // namespace ly
