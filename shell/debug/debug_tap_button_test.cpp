/*
 * Taps a button at chosen moments of the host's clock and checks when its callback fires. The
 * fixture lowers the target to three taps, with pauses under half a second.
 */
#include "shell/debug/debug_tap_button.h"

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

struct DebugTapButtonTest : ::testing::Test {
    HeadlessHost host;
    DebugTapButton* button = host.ActiveScene().CreateRoot("version")->AddComponent<DebugTapButton>();
    int runs = 0;
    LogCapture log;

    DebugTapButtonTest() {
        button->targetTapCount = 3;
        button->deltaTime = 0.5f;
        button->callBack.Subscribe([this] { ++runs; });
    }
    // Time moves before the tap, so the argument is the pause since the previous one.
    void TapAfter(double seconds) {
        host.StepSeconds(seconds);
        button->OnPointerDown(PointerEventData{});
    }
};

TEST_F(DebugTapButtonTest, QuickTapsReachTheTargetAndFireOnce) {
    TapAfter(1);
    TapAfter(0.2);
    EXPECT_EQ(runs, 0);
    TapAfter(0.2);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.ContainsText("Run!"));
    std::vector<std::string> counts;
    for (auto& line : log.Lines())
        if (line.text.starts_with("Tap Count: ")) counts.push_back(line.text);
    // The third tap resets the count before logging it, hence 0 and not 3.
    EXPECT_EQ(counts, (std::vector<std::string>{"Tap Count: 1", "Tap Count: 2", "Tap Count: 0"}));
}

TEST_F(DebugTapButtonTest, APauseStartsANewRunThatCountsTheTap) {
    TapAfter(1);
    TapAfter(0.2);
    // Drops the first tap's line, so a count of 1 found below must come from the tap after the
    // pause.
    log.Clear();
    TapAfter(0.6);
    EXPECT_TRUE(log.ContainsText("Tap Count: 1"));
    TapAfter(0.2);
    EXPECT_EQ(runs, 0);
    TapAfter(0.2);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace ly
