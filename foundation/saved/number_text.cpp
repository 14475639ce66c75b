/*
 * Writes a float or double as text by taking digits and exponent from to_chars and placing the
 * point itself. Special values return early, then the exponent picks the layout. The overloads
 * share one template, so each type keeps its own shortest digits.
 */
#include "foundation/saved/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace ly {
namespace {

// Lays out the shortest round-trip digits of `value`, which to_chars gives in scientific form.
template <typename F>
std::string Layout(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Negative zero also compares equal to 0 and so loses its sign.
    if (value == 0) return "0";

    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    std::string_view text(buffer, end - buffer);
    bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    // For -1.5e-7 this leaves digits "15" and exponent -7.
    int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());

    std::string out = negative ? "-" : "";
    if (exponent >= 15 || exponent < -5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        std::string magnitude = std::to_string(std::abs(exponent));
        if (magnitude.size() < 2) magnitude = "0" + magnitude;
        return out + (exponent < 0 ? "E-" : "E+") + magnitude;
    }
    // 0.0001 has exponent -4: three zeros, then "1".
    if (exponent < 0) return out + "0." + std::string(-exponent - 1, '0') + digits;
    // 1234.5 has exponent 3, so four digits precede the point; 1000000 has the single digit "1",
    // padded with six zeros.
    std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
    return out + digits.substr(0, whole) + "." + digits.substr(whole);
}

}  // namespace

std::string DefaultNumberText(double value) { return Layout(value); }
std::string DefaultNumberText(float value) { return Layout(value); }

}  // namespace ly
