/*
 * Runs FormatText over a table of texts, values and expected results.
 */
#include "shell/text/text_format.h"

#include <gtest/gtest.h>

namespace ly {
namespace {

// The rows cover placeholders out of order and repeated, a text given no values, and a value that
// itself reads as a placeholder and must be inserted just once.
TEST(FormatTextTest, FillsEachNumberedPlaceholderWithItsValue) {
    const struct {
        std::string text;
        std::initializer_list<std::string> values;
        std::string expected;
    } cases[] = {
        {"Level {0}", {"7"}, "Level 7"},
        {"Clear the board within {0} to win {1} gold.",
         {"2:00", "500"},
         "Clear the board within 2:00 to win 500 gold."},
        {"{1} before {0}, {0} again", {"a", "b"}, "b before a, a again"},
        {"{0} stays without a value", {}, "{0} stays without a value"},
        {"A value that reads {0}", {"{0}"}, "A value that reads {0}"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatText(c.text, c.values), c.expected) << c.text;
}

}  // namespace
}  // namespace ly
