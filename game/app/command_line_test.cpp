#include "game/app/command_line.h"

#include <gtest/gtest.h>

namespace ly::app {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    auto r = ParseCommandLine({"--data-dir", "saves", "--headless", "--frames", "300", "--screenshot",
                               "out.png", "--seed", "4294967295"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.dataDir, "saves");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 300);
    EXPECT_EQ(r.options.screenshot, "out.png");
    EXPECT_EQ(r.options.seed, 4294967295u);
    EXPECT_FALSE(r.options.help);
}

TEST(CommandLineTest, NothingGivenRunsAWindowUntilQuit) {
    auto r = ParseCommandLine({});
    EXPECT_EQ(r.error, "");
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.frames, -1);
    EXPECT_FALSE(r.options.seed.has_value());
    EXPECT_TRUE(ParseCommandLine({"--help"}).options.help);
}

TEST(CommandLineTest, BadOptionsAreNamedInTheError) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--frame", "3"}, "unknown option '--frame'"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a value"},
        {{"--frames", "0"}, "--frames needs a whole number of at least 1, not '0'"},
        {{"--frames", "12x"}, "--frames needs a whole number of at least 1, not '12x'"},
        {{"--frames", "99999999999"}, "--frames needs a whole number of at least 1, not '99999999999'"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not '-1'"},
        {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error) << c.args.front();
}

}  // namespace
}  // namespace ly::app
