/*
 * Checks the parser through its public functions: a full set of options, an empty list, a table of
 * refused inputs and a table of clock offsets. Error messages are compared word for word, so
 * rewording one in the parser means changing its row here. The tables take one case per row, and a
 * new limit is best added with a value just outside it.
 */
#include "game/app/command_line.h"

#include <gtest/gtest.h>

namespace ly::app {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    auto r = ParseCommandLine({"--data-dir", "saves", "--headless", "--frames", "300", "--screenshot",
                               "out.png", "--seed", "4294967295", "--clock-offset", "-2d", "--score-server",
                               "https://scores.example:8443", "--screen", "900x1280"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.dataDir, "saves");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 300);
    EXPECT_EQ(r.options.screenshot, "out.png");
    // The largest value that fits in 32 bits; one more is refused in the table of bad options.
    EXPECT_EQ(r.options.seed, 4294967295u);
    EXPECT_EQ(r.options.clockOffsetSeconds, -2 * 86400);
    EXPECT_EQ(r.options.scoreServer, "https://scores.example:8443");
    // Only the width differs from the default 720x1280, so this is the check that shows the size
    // was stored.
    EXPECT_EQ(r.options.screenWidth, 900);
    EXPECT_EQ(r.options.screenHeight, 1280);
    EXPECT_FALSE(r.options.help);
}

TEST(CommandLineTest, NothingGivenRunsAWindowUntilQuit) {
    auto r = ParseCommandLine({});
    EXPECT_EQ(r.error, "");
    EXPECT_FALSE(r.options.headless);
    // The parser refuses any frame count below 1, so -1 can only mean that the option was not
    // given.
    EXPECT_EQ(r.options.frames, -1);
    EXPECT_FALSE(r.options.seed.has_value());
    EXPECT_TRUE(ParseCommandLine({"--help"}).options.help);
}

TEST(CommandLineTest, BadOptionsAreNamedInTheError) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Several rows stand one step outside a limit: 0 frames, 10001 days, a side of 359 or 4097, a
    // width of 1281 over a height of 1280. In 700x1560 both sides are in range but the shape is
    // too narrow, as 700 * 20 = 14000 is less than 1560 * 9 = 14040.
    const Case cases[] = {
        {{"--frame", "3"}, "unknown option '--frame'"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a value"},
        {{"--frames", "0"}, "--frames needs a whole number of at least 1, not '0'"},
        {{"--frames", "12x"}, "--frames needs a whole number of at least 1, not '12x'"},
        {{"--frames", "99999999999"}, "--frames needs a whole number of at least 1, not '99999999999'"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not '-1'"},
        {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--clock-offset", "3"}, "--clock-offset needs a span such as 90m, 3h or -2d, not '3'"},
        {{"--clock-offset", "3w"}, "--clock-offset needs a span such as 90m, 3h or -2d, not '3w'"},
        {{"--clock-offset", "--2h"}, "--clock-offset needs a span such as 90m, 3h or -2d, not '--2h'"},
        {{"--clock-offset", "10001d"}, "--clock-offset needs a span such as 90m, 3h or -2d, not '10001d'"},
        {{"--score-server", "127.0.0.1:8787"},
         "--score-server needs an http:// or https:// URL, not '127.0.0.1:8787'"},
        {{"--score-server", "http://"}, "--score-server needs an http:// or https:// URL, not 'http://'"},
        {{"--screen", "720"}, "--screen needs a size such as 720x1280, from 9:20 to square, not '720'"},
        {{"--screen", "359x1280"},
         "--screen needs a size such as 720x1280, from 9:20 to square, not '359x1280'"},
        {{"--screen", "700x1560"},
         "--screen needs a size such as 720x1280, from 9:20 to square, not '700x1560'"},
        {{"--screen", "1281x1280"},
         "--screen needs a size such as 720x1280, from 9:20 to square, not '1281x1280'"},
        {{"--screen", "4000x4097"},
         "--screen needs a size such as 720x1280, from 9:20 to square, not '4000x4097'"},
        {{"--score-server", "file:///etc"},
         "--score-server needs an http:// or https:// URL, not 'file:///etc'"},
    };
    // The option's name is printed to help find a failing row; front() needs each row to have at
    // least one argument.
    for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error) << c.args.front();
}

TEST(CommandLineTest, ClockOffsetsInEachUnit) {
    struct Case {
        const char* text;
        std::int64_t seconds;
    };
    // The last row is the longest span accepted, 10000 * 86400 = 864000000 seconds. A plus sign
    // and a count of zero are valid too.
    const Case cases[] = {{"45s", 45},    {"90m", 5400}, {"3h", 10800},        {"-2d", -172800},
                          {"+1d", 86400}, {"0h", 0},     {"10000d", 864000000}};
    // An optional equals a plain number only if it holds that number, so a refused span fails here
    // as well.
    for (const Case& c : cases) EXPECT_EQ(ParseClockOffset(c.text), c.seconds) << c.text;
    EXPECT_FALSE(ParseClockOffset("h").has_value());
    // Reading a whole number stops at the dot, and the unread ".5" makes the span invalid.
    EXPECT_FALSE(ParseClockOffset("1.5h").has_value());
}

}  // namespace
}  // namespace ly::app
