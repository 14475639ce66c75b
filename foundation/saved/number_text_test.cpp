/*
 * Pins the text of saved numbers on both sides of the switch to exponent notation, and for each
 * float width.
 */
#include "foundation/saved/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace ly {
namespace {

TEST(NumberTextTest, ShortestDigitsInPlainNotationInsideTheUsualRange) {
    // 123456789012345 has exponent 14 and stays plain; 1e15 is the first power of ten to switch.
    std::vector<std::pair<double, std::string>> cases = {
        {0, "0"},
        {1234.5, "1234.5"},
        {-2.5, "-2.5"},
        {1000000, "1000000"},
        {0.1, "0.1"},
        {0.0001, "0.0001"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {-1.5e-7, "-1.5E-07"},
        {1.25e100, "1.25E+100"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (auto& [value, text] : cases) EXPECT_EQ(DefaultNumberText(value), text) << value;
}

TEST(NumberTextTest, FloatsUseTheirOwnShortestDigits) {
    // Widened to double, 0.1f would print as 0.10000000149011612.
    EXPECT_EQ(DefaultNumberText(0.1f), "0.1");
    EXPECT_EQ(DefaultNumberText(16777216.f), "16777216");
    EXPECT_EQ(DefaultNumberText(3.4e38f), "3.4E+38");
}

}  // namespace
}  // namespace ly
