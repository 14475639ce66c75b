#pragma once
// An amount of gold or hearts, and its short text for counters and buttons: whole amounts that fit
// as they are, larger ones shortened and followed by a magnitude symbol ("1234.5K", "12.3M").

#include <array>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

namespace ly {

class Money {
public:
    constexpr Money(double value = 0) : _value(value) {}
    constexpr operator double() const { return _value; }

    // The same amount; zeros of either sign are equal.
    bool Equals(const Money& other) const;
    std::size_t GetHashCode() const;

    std::string ToString() const { return ToString(6); }
    // The short text with at most about `viewLength` characters: whole digits are never cut, so
    // "123456K" may come out of a view length of 6.
    std::string ToString(int viewLength) const;

    // `d` with at most 15 significant digits, cut to `n` characters (a decimal point not counted) by
    // dropping fraction digits only.
    static std::string GetStringNumber(double d, int n);
    // Digits to move behind the symbol: a multiple of 3, or 0 when the text fits.
    static int FindDeltaStringLength(int viewLength, int defaultFormatLength);
    // The symbol that stands for `delta` digits; empty past the last symbol, and for delta < 3, which
    // logs an error.
    static std::string_view GetSymbolForDeltaStringLength(int delta);

private:
    // Symbol of group g (1000 to the power g) at index g - 1. Case matters: "t" and "T" differ.
    static constexpr std::array<std::string_view, 22> _abbreviation = {
        "K", "M", "B", "t",  "q",  "Q",  "s",  "S", "o", "n", "d",
        "U", "D", "T", "Qt", "Qd", "Sd", "St", "O", "N", "v", "c"};

    double _value;
};

// Either side may be a plain number; the result is an amount.
template <typename A, typename B>
concept MoneyOperands = (std::same_as<A, Money> || std::same_as<B, Money>) &&
                        std::convertible_to<A, double> && std::convertible_to<B, double>;

template <typename A, typename B>
    requires MoneyOperands<A, B>
constexpr Money operator+(const A& a, const B& b) {
    return static_cast<double>(a) + static_cast<double>(b);
}

template <typename A, typename B>
    requires MoneyOperands<A, B>
constexpr Money operator-(const A& a, const B& b) {
    return static_cast<double>(a) - static_cast<double>(b);
}

template <typename A, typename B>
    requires MoneyOperands<A, B>
constexpr Money operator*(const A& a, const B& b) {
    return static_cast<double>(a) * static_cast<double>(b);
}

template <typename A, typename B>
    requires MoneyOperands<A, B>
constexpr bool operator>=(const A& a, const B& b) {
    return static_cast<double>(a) >= static_cast<double>(b);
}

template <typename A, typename B>
    requires MoneyOperands<A, B>
constexpr bool operator<=(const A& a, const B& b) {
    return static_cast<double>(a) <= static_cast<double>(b);
}

}  // namespace ly
