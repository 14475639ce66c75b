/*
 * Pins down the exact text of amounts, mostly through tables of input, length and expected string.
 * ToString() is tested as a whole first, then the steps it is built from: the number part, the
 * digit count and the symbol. The remaining tests cover error logging, equality and hashing, and
 * arithmetic that mixes amounts with plain numbers.
 */
#include "foundation/money/money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

#include "platform/engine/log.h"

namespace ly {
namespace {

struct ShortTextCase {
    double amount;
    int viewLength;
    const char* text;
};

// One row traced: 12345678 in 4 has 8 digits, 4 too many, so 6 move behind the symbol. The
// quotient 12.345678 keeps 3 digits and its point, and "M" follows: "12.3M". In the last row 69
// digits move, which leaves 20000.
TEST(MoneyTest, ShortText) {
    const ShortTextCase cases[] = {
        {999999, 6, "999999"},
        {1000000, 6, "1000K"},
        {1234567, 6, "1234.5K"},
        {12345678, 6, "12345K"},
        {123456789, 6, "123456K"},
        {250000000, 6, "250000K"},
        {1234567890, 6, "1234.5M"},
        {2000000000000000, 6, "2000t"},
        {-1234567, 6, "-1234K"},
        {-123456, 6, "-123.4K"},   // the sign takes a character
        {999999.6, 6, "999.99K"},  // rounds up for the length test, divides unrounded
        {999999, 4, "999K"},
        {1000000, 4, "1000K"},
        {12345678, 4, "12.3M"},
        // Whole amounts: halves go to the even neighbour.
        {0, 0, "0"},
        {0.4, 6, "0"},
        {0.5, 6, "0"},
        {1.5, 6, "2"},
        {2.5, 6, "2"},
        {3.5, 6, "4"},
        {-2.5, 6, "-2"},
        {-0.4, 6, "0"},
        {123456, 6, "123456"},
        {-12345, 6, "-12345"},
        {5, 0, ""},
        // Symbols are case-sensitive; quotients are read to 15 significant digits, so 1e42 / 1e39,
        // which is 1000.0000000000001 in doubles, shows as "1000".
        {1e12, 6, "1000B"},
        {5e15, 4, "5000t"},
        {3e21, 6, "3000Q"},
        {1e42, 6, "1000D"},
        {2e45, 6, "2000T"},
        {1e48, 6, "1000Qt"},
        {1e69, 6, "1000c"},
        {2e73, 6, "20000"},  // past the last symbol: the number alone
    };
    // The message names the amount and length, since a failure would otherwise not tell which row
    // it came from.
    for (const ShortTextCase& c : cases)
        EXPECT_EQ(Money(c.amount).ToString(c.viewLength), c.text) << c.amount << " in " << c.viewLength;
    EXPECT_EQ(Money(1234567).ToString(), "1234.5K");
}

struct NumberCase {
    double d;
    int n;
    const char* text;
};

// 0.1 + 0.2 is slightly above 0.3 in doubles; rounding to 15 digits before the cut removes the
// excess.
TEST(MoneyTest, NumberPartHasFifteenSignificantDigitsAndKeepsWholeDigits) {
    const NumberCase cases[] = {
        {1234.567, 10, "1234.567"},
        {0.1 + 0.2, 5, "0.3"},
        {999.9999999999999, 5, "1000"},  // cut digit by digit it would read "999.99"
        {1234.567, 5, "1234.5"},
        {-1234.567, 5, "-1234"},    // a cut that ends at the point drops it
        {123456.789, 5, "123456"},  // whole digits are never cut
        {250000, 5, "250000"},
        {2.5, 0, "2"},
        {1e20, 3, "100000000000000000000"},  // no exponent, however large
        {123456789012345678.0, 30, "123456789012346000"},
        {0.0001234, 10, "0.0001234"},
        {1000000000000005.0, 20, "1000000000000000"},  // an exact tie at the 16th digit goes to even
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(Money::GetStringNumber(c.d, c.n), c.text) << c.d << " in " << c.n;
}

TEST(MoneyTest, DigitsMovedBehindTheSymbol) {
    EXPECT_EQ(Money::FindDeltaStringLength(6, 6), 0);
    EXPECT_EQ(Money::FindDeltaStringLength(6, 5), 0);
    EXPECT_EQ(Money::FindDeltaStringLength(6, 7), 3);
    EXPECT_EQ(Money::FindDeltaStringLength(6, 9), 3);
    EXPECT_EQ(Money::FindDeltaStringLength(6, 10), 6);
    // 8 - 4 = 4 digits too many, rounded up to the next multiple of 3.
    EXPECT_EQ(Money::FindDeltaStringLength(4, 8), 6);

    EXPECT_EQ(Money::GetSymbolForDeltaStringLength(3), "K");
    // A delta between multiples falls to the lower group: 5 / 3 = 1.
    EXPECT_EQ(Money::GetSymbolForDeltaStringLength(5), "K");
    EXPECT_EQ(Money::GetSymbolForDeltaStringLength(12), "t");
    EXPECT_EQ(Money::GetSymbolForDeltaStringLength(42), "T");
    EXPECT_EQ(Money::GetSymbolForDeltaStringLength(66), "c");
    // 69 / 3 = 23, one past the 22 symbols.
    EXPECT_EQ(Money::GetSymbolForDeltaStringLength(69), "");
}

TEST(MoneyTest, SymbolBelowThreeDigitsLogsAnError) {
    // The test depends on messages being logged, so logging is switched on before the capture
    // starts.
    Log::SetEnabled(true);
    LogCapture log;
    EXPECT_EQ(Money::GetSymbolForDeltaStringLength(2), "");
    EXPECT_EQ(Money::GetSymbolForDeltaStringLength(-1), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Index < 0; Delta: 2"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Index < 0; Delta: -1"));

    log.Clear();
    // ToString() asks for a symbol only when the text is too long, so its delta is at least 3 and
    // nothing is logged.
    Money(123456789).ToString(6);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(MoneyTest, EqualsTheSameAmountOnly) {
    EXPECT_TRUE(Money(0.0).Equals(Money(-0.0)));
    EXPECT_EQ(Money(0.0).GetHashCode(), Money(-0.0).GetHashCode());
    EXPECT_TRUE(Money(12.5).Equals(12.5));
    // Even the neighbouring double counts as a different amount, as there is no tolerance.
    EXPECT_FALSE(Money(1.0).Equals(std::nextafter(1.0, 2.0)));
    EXPECT_FALSE(Money(std::nan("")).Equals(Money(std::nan(""))));
}

TEST(MoneyTest, ArithmeticWithAmountsAndPlainNumbers) {
    // Money also converts to double, so without the mixed operators these sums would compile as
    // plain double arithmetic; the assertions guard the result type.
    static_assert(std::is_same_v<decltype(Money(1) + 2), Money>);
    static_assert(std::is_same_v<decltype(2.0 * Money(1)), Money>);
    EXPECT_EQ(static_cast<double>(Money(1.5) + Money(2)), 3.5);
    EXPECT_EQ(static_cast<double>(Money(10) - 3), 7);
    EXPECT_EQ(static_cast<double>(2 * Money(2.5)), 5);
    EXPECT_TRUE(Money(5) >= 5);
    EXPECT_TRUE(Money(5) <= Money(5));
    EXPECT_FALSE(Money(4) >= Money(4.5));
    // With the plain number on the left, the comparison must still be found.
    EXPECT_FALSE(4.5 <= Money(4));
    const double back = Money(0.1);
    EXPECT_EQ(back, 0.1);
}

}  // namespace
}  // namespace ly
