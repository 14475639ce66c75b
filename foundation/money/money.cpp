/*
 * Turns amounts into short text. ToString() rounds to a whole number and returns it if it fits;
 * otherwise it divides the amount by a power of ten that is a multiple of three digits, cuts the
 * quotient to length and appends the symbol for the digits removed. The quotient is rounded to 15
 * significant digits before the cut, which hides the noise of binary division.
 */
#include "foundation/money/money.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/engine/log.h"

namespace ly {
namespace {

constexpr int kSignificantDigits = 15;

// Every digit of a whole number, no exponent.
std::string WholeNumberText(double whole) {
    // The largest double has 309 whole digits, so these and a sign fit.
    char buffer[400];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0).ptr;
    return std::string(buffer, end);
}

// `d` rounded to 15 significant digits (halves to even, on the exact binary value), written without
// exponent or trailing fraction zeros.
std::string SignificantText(double d) {
    char buffer[64];
    // Infinities and NaN have no exponent part to take apart below.
    if (!std::isfinite(d)) return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, d).ptr);
    // Scientific form "-d.dddddddddddddde+XX".
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::scientific,
                                    kSignificantDigits - 1)
                          .ptr;
    const std::string_view text(buffer, end - buffer);
    const bool negative = text.front() == '-';
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(negative, e - negative))
        if (c != '.') digits += c;
    int exponent = 0;
    const char* exponentText = text.data() + e + 1;
    // std::from_chars does not accept a leading plus sign.
    if (*exponentText == '+') ++exponentText;
    std::from_chars(exponentText, end, exponent);

    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // Returning before the sign is added makes -0 read "0".
    if (digits == "0") return "0";
    std::string whole, fraction;
    // 1234.5 has digits "12345" and exponent 3, so four digits are whole; 1e20 has the single
    // digit "1", padded to 21.
    if (exponent >= 0) {
        const std::size_t wholeDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() < wholeDigits) digits.resize(wholeDigits, '0');
        whole = digits.substr(0, wholeDigits);
        fraction = digits.substr(wholeDigits);
    } else {
        whole = "0";
        // 0.0001234 has digits "1234" and exponent -4, so three zeros come first.
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace

bool Money::Equals(const Money& other) const {
    // No positive double is smaller than denorm_min, so only a difference of exactly 0 passes; NaN
    // fails.
    return std::fabs(_value - other._value) < std::numeric_limits<double>::denorm_min();
}

std::size_t Money::GetHashCode() const { return std::hash<double>{}(_value); }

std::string Money::ToString(int viewLength) const {
    if (_value == 0) return "0";
    if (viewLength < 1) return "";
    // nearbyint rounds halves to even; adding 0 turns a rounded -0 into 0.
    const std::string whole = WholeNumberText(std::nearbyint(_value) + 0.0);
    const int length = static_cast<int>(whole.size());
    if (length <= viewLength) return whole;
    // The length test used the rounded amount; the division uses the amount itself.
    const int delta = FindDeltaStringLength(viewLength, length);
    const double quotient = _value / std::pow(10.0, delta);
    return GetStringNumber(quotient, viewLength - 1) + std::string(GetSymbolForDeltaStringLength(delta));
}

std::string Money::GetStringNumber(double d, int n) {
    std::string text = SignificantText(d);
    const std::size_t point = text.find('.');
    const long long allowed = static_cast<long long>(n) + (point == std::string::npos ? 0 : 1);
    if (static_cast<long long>(text.size()) <= allowed) return text;
    const long long wholeLength = static_cast<long long>(point == std::string::npos ? text.size() : point);
    // Never shorter than the whole part. -1234.567 with n = 5 is cut to "-1234.", and the bare
    // point then goes.
    text.resize(static_cast<std::size_t>(std::max(allowed, wholeLength)));
    if (text.back() == '.') text.pop_back();
    return text;
}

int Money::FindDeltaStringLength(int viewLength, int defaultFormatLength) {
    if (viewLength >= defaultFormatLength) return 0;
    const long long excess = static_cast<long long>(defaultFormatLength) - viewLength;
    // Rounds the excess up to a multiple of 3: length 10 in a view of 6 exceeds by 4, giving 6.
    return static_cast<int>((excess + 2) / 3 * 3);
}

std::string_view Money::GetSymbolForDeltaStringLength(int delta) {
    if (delta < 3) {
        Log::Error("Index < 0; Delta: " + std::to_string(delta));
        return {};
    }
    const std::size_t group = static_cast<std::size_t>(delta / 3);
    return group <= _abbreviation.size() ? _abbreviation[group - 1] : std::string_view{};
}

}  // namespace ly
