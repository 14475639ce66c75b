/*
 * Drives the manager against a scripted fake SDK on a headless host that the tests step by hand.
 * The fixture tests set up the fake, let the queued loads run, raise events and then compare
 * callback order, load times and creation counts. Events show their effect only after a step,
 * because the manager posts them to the main loop. The lifetime tests hold the manager by pointer
 * instead, so they can destroy it while routines or posted work are still pending.
 */
#include "ads_analytics/ads_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads_analytics/ads_controller.h"
#include "platform/engine.h"
#include "platform/headless/fake_mobile_ads.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

using Kind = FakeMobileAds::Kind;
using Script = FakeMobileAds::ShowScript;
constexpr double kFrame = HeadlessHost::kFrame;

// Records the order of a showing's callbacks, and whether any ran off the main thread.
struct Sequence {
    std::vector<std::string> calls;
    bool offMainThread = false;

    // The returned callback keeps a pointer to this Sequence, which must therefore stay in place
    // until the showing has ended.
    std::function<void()> Note(std::string name) {
        return [this, name] {
            // Accumulates, so a single call off the main thread leaves the flag set for the rest
            // of the sequence.
            offMainThread |= !MainThread::IsMainThread();
            calls.push_back(name);
        };
    }
    RewardCallbacks Callbacks() {
        // The notes are passed by position, so this order must match the member order of
        // RewardCallbacks.
        return {Note("open"), Note("failedToOpen"), Note("close"), Note("cancel"), Note("success")};
    }
};

struct AdsManagerTest : ::testing::Test {
    HeadlessHost host;
    FakeMobileAds fake;
    // Declared after the host and the fake, so it is destroyed before them, while what its
    // routines and its sdk pointer refer to still exists.
    AdsManager manager;

    AdsManagerTest() {
        manager.sdk = &fake;
        manager.androidBannerId = "banner-unit";
        manager.androidInterstitialId = "interstitial-unit";
        manager.androidRewardId = "reward-unit";
    }
    // Init and let the three queued loads run.
    void InitAndLoad() {
        manager.Init();
        // The loads start at about 1, 2 and 3 seconds; the last half second lets the third one
        // report back.
        host.StepSeconds(3.5);
    }
};

TEST_F(AdsManagerTest, InitStartsTheSdkAndQueuesThreeLoadsOneSecondApart) {
    LogCapture log;
    fake.SetInitStatus(" all adapters ready");
    // Raises the SDK's callbacks on another thread, so the log line and the readiness checks below
    // depend on the hop to the main loop.
    fake.SetCallbackThread(true);
    manager.Init();
    host.StepSeconds(3.5);

    EXPECT_TRUE(log.Contains(LogLevel::Info, "Mobile Ads Initialized all adapters ready"));
    ASSERT_EQ(fake.LoadTimes(Kind::Banner).size(), 1u);
    ASSERT_EQ(fake.LoadTimes(Kind::Interstitial).size(), 1u);
    ASSERT_EQ(fake.LoadTimes(Kind::Rewarded).size(), 1u);
    EXPECT_NEAR(fake.LoadTimes(Kind::Banner)[0], 1.0, 2 * kFrame);
    EXPECT_NEAR(fake.LoadTimes(Kind::Interstitial)[0], 2.0, 2 * kFrame);
    EXPECT_NEAR(fake.LoadTimes(Kind::Rewarded)[0], 3.0, 2 * kFrame);
    EXPECT_EQ(fake.LastUnitId(Kind::Banner), "banner-unit");
    EXPECT_EQ(fake.LastUnitId(Kind::Rewarded), "reward-unit");
    EXPECT_TRUE(manager.RewardVideoReady());
    EXPECT_TRUE(manager.InterstitialReady());
}

TEST_F(AdsManagerTest, DisabledAdsDoNothing) {
    manager.enableAds = false;
    manager.Init();
    host.StepSeconds(5);
    EXPECT_FALSE(fake.InitializeCalled());
    EXPECT_TRUE(fake.LoadTimes(Kind::Rewarded).empty());
    EXPECT_FALSE(manager.RewardVideoReady());
}

TEST_F(AdsManagerTest, FailedLoadsRetryAfterGrowingDelaysThatAreNeverReset) {
    fake.SetCallbackThread(true);
    // Five failures, then the success that ends the first run of retries, then a failure kept for
    // the replacement advert. Once a script has run out, loads succeed.
    fake.ScriptLoads(Kind::Rewarded, {false, false, false, false, false, true, false});
    fake.ScriptLoads(Kind::Interstitial, {false});
    manager.Init();
    // The first rewarded load is at about 3 s, so the sixth comes at 3 + 4 + 8 + 16 + 32 + 32 = 95
    // s at the earliest, plus any waits for the queue.
    host.StepSeconds(100);

    // Held by reference, so the later checks for a seventh and an eighth load read the same
    // growing list.
    const auto& loads = fake.LoadTimes(Kind::Rewarded);
    ASSERT_EQ(loads.size(), 6u);
    const double expected[] = {4, 8, 16, 32, 32};
    for (int i = 0; i < 5; ++i) {
        double gap = loads[i + 1] - loads[i];
        EXPECT_GE(gap, expected[i] - kFrame) << "retry " << i + 1;
        // A retry whose delay has ended still waits for the queue's next turn, hence the extra
        // second; the frames allow for rounding to whole steps.
        EXPECT_LE(gap, expected[i] + 1 + 2 * kFrame)
            << "retry " << i + 1 << " (queue spacing is at most 1 s)";
    }
    EXPECT_TRUE(manager.RewardVideoReady());
    // Kinds keep their own delays.
    const auto& interstitial = fake.LoadTimes(Kind::Interstitial);
    ASSERT_EQ(interstitial.size(), 2u);
    EXPECT_LE(interstitial[1] - interstitial[0], 4 + 1 + 2 * kFrame);

    // The loaded advert is shown and closed; its replacement fails and waits the last delay, 32 s.
    fake.SetShowScript(Script::CloseEarly);
    manager.ShowReward({});
    // Covers the 0.2 s settling wait and up to 1 s for the queue, after which the replacement has
    // been requested and has failed.
    host.StepSeconds(2);
    ASSERT_EQ(loads.size(), 7u);
    double failedAt = loads.back();
    host.StepSeconds(31);
    EXPECT_EQ(loads.size(), 7u);
    host.StepSeconds(2.5);
    ASSERT_EQ(loads.size(), 8u);
    // The delay is still 32 s although a load succeeded in between; a reset would have brought the
    // retry after about 4 s.
    EXPECT_GE(loads.back() - failedAt, 32 - kFrame);
}

struct SequenceCase {
    const char* name;
    Script script;
    // Whether the rewarded advert loads before the show is tried.
    bool load;
    std::vector<std::string> expected;
};

// Each case gets its own host, fake and manager, so no delay, callback or advert carries over. The
// whole table runs twice, with SDK events raised on the main thread and then on another one.
TEST_F(AdsManagerTest, EveryShowRewardEndsInExactlyOneSequence) {
    const SequenceCase cases[] = {
        {"watched", Script::WatchToEnd, true, {"open", "success", "close"}},
        {"closed early", Script::CloseEarly, true, {"open", "cancel", "close"}},
        {"failed to show", Script::FailToShow, true, {"failedToOpen"}},
        {"nothing loaded", Script::WatchToEnd, false, {"failedToOpen"}},
    };
    for (bool otherThread : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (otherThread ? " (other thread)" : ""));
            HeadlessHost fresh;
            FakeMobileAds sdk;
            AdsManager ads;
            ads.sdk = &sdk;
            sdk.SetCallbackThread(otherThread);
            sdk.SetShowScript(c.script);
            // The first load fails at about 3 s and its retry is not due before 7 s, so nothing is
            // loaded when the show is tried at 3.5 s.
            if (!c.load) sdk.ScriptLoads(Kind::Rewarded, {false, false, false});
            ads.Init();
            fresh.StepSeconds(3.5);
            ASSERT_EQ(ads.RewardVideoReady(), c.load);

            Sequence seq;
            ads.ShowReward(seq.Callbacks());
            // With nothing loaded, failedToOpen runs inside ShowReward itself, so that case cannot
            // be expected to stay silent until the next step.
            if (c.load && c.script != Script::FailToShow) {
                EXPECT_TRUE(seq.calls.empty()) << "SDK events reach the game through the main loop only";
            }
            fresh.StepSeconds(10);
            EXPECT_EQ(seq.calls, c.expected);
            EXPECT_FALSE(seq.offMainThread);
            if (c.script == Script::FailToShow) {
                EXPECT_EQ(sdk.CreatedCount(Kind::Rewarded), 1)
                    << "a failed show is not reloaded: the advert stays";
            }
        }
    }
}

TEST_F(AdsManagerTest, CloseIsJudgedAFifthOfASecondAfterTheAdvertClosed) {
    // With this script the show raises nothing by itself; the test opens, closes and rewards by
    // hand to control their order.
    fake.SetShowScript(Script::Manual);
    InitAndLoad();
    Sequence seq;
    manager.ShowReward(seq.Callbacks());
    fake.Open(Kind::Rewarded);
    host.Step();
    EXPECT_EQ(seq.calls, std::vector<std::string>{"open"});

    fake.Close(Kind::Rewarded);
    double closedAt = Time::GameTime();
    // The reward takes two posted hops, but the close takes one hop and then waits 0.2 s, so the
    // reward is recorded before the close is judged.
    fake.EarnReward();  // a reward reported just after the close still counts
    host.StepUntil([&] { return seq.calls.size() == 3; });
    EXPECT_EQ(seq.calls, (std::vector<std::string>{"open", "success", "close"}));
    EXPECT_GE(Time::GameTime() - closedAt, AdsManager::kCloseSettleSeconds);
    // The spare frames cover the posted hop and the wait ending on a whole step.
    EXPECT_LE(Time::GameTime() - closedAt, AdsManager::kCloseSettleSeconds + 3 * kFrame);

    // A reward reported after the showing ended pays nothing.
    fake.EarnReward();
    // Long enough for both of the reward's hops, so an extra success would have shown up. The
    // callbacks had already been moved out when the showing ended.
    host.StepFrames(5);
    EXPECT_EQ(seq.calls.size(), 3u);
}

TEST_F(AdsManagerTest, ASecondShowWhileOneIsShowingFailsAndLeavesTheFirstIntact) {
    fake.SetShowScript(Script::Manual);
    InitAndLoad();
    Sequence first, second;
    manager.ShowReward(first.Callbacks());
    fake.Open(Kind::Rewarded);
    host.Step();
    manager.ShowReward(second.Callbacks());
    // An advert being shown no longer counts as loaded, so the second call is refused at once and
    // its callbacks are never stored.
    EXPECT_EQ(second.calls, std::vector<std::string>{"failedToOpen"});

    fake.Close(Kind::Rewarded);
    host.StepSeconds(1);
    EXPECT_EQ(first.calls, (std::vector<std::string>{"open", "cancel", "close"}));
    EXPECT_EQ(second.calls.size(), 1u);
}

TEST_F(AdsManagerTest, AClosedRewardedAdvertIsReplacedThroughTheQueue) {
    InitAndLoad();
    int loaded = 0;
    int opened = 0;
    // Subscribed after the first load, so only the replacement's load is counted.
    manager.OnRewardLoaded().Subscribe([&] { ++loaded; });
    manager.OnRewardOpen().Subscribe([&] { ++opened; });
    manager.ShowReward({});
    host.Step();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(manager.RewardVideoReady());
    // Enough for the 0.2 s settling wait plus at most 1 s until the queue's next turn.
    host.StepSeconds(1.5);
    EXPECT_EQ(fake.CreatedCount(Kind::Rewarded), 2);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(manager.RewardVideoReady());
}

TEST_F(AdsManagerTest, BannerStaysHiddenUntilShownAndReportsItsHeightAndTaps) {
    fake.SetBannerHeight(168);
    // There is no banner view before the queue has run, so the height is 0 and not the 168 set on
    // the fake.
    EXPECT_EQ(manager.GetBannerHeightInPixels(), 0);
    InitAndLoad();
    EXPECT_FALSE(fake.BannerVisible());
    EXPECT_EQ(manager.GetBannerHeightInPixels(), 168);
    manager.ShowBanner();
    EXPECT_TRUE(fake.BannerVisible());
    manager.HideBanner();
    EXPECT_FALSE(fake.BannerVisible());

    int clicks = 0;
    manager.OnAdsClicked().Subscribe([&] { ++clicks; });
    fake.Open(Kind::Banner);
    // A paid event on the rewarded advert raises the same click event as opening the banner, which
    // makes two in all.
    fake.Paid(Kind::Rewarded);
    host.Step();
    EXPECT_EQ(clicks, 2);
}

TEST_F(AdsManagerTest, ClosedInterstitialIsReloadedAtOnce) {
    InitAndLoad();
    std::vector<std::string> calls;
    // The null failedToOpen is allowed, since empty callbacks are skipped.
    manager.ShowInterstitial({[&] { calls.push_back("open"); }, nullptr, [&] { calls.push_back("close"); }});
    host.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "close"}));
    // One from start-up and one replacement, made within the same step: the close handler requests
    // it directly, where the queue could have taken up to a second.
    EXPECT_EQ(fake.CreatedCount(Kind::Interstitial), 2);
    EXPECT_TRUE(manager.InterstitialReady());
}

TEST_F(AdsManagerTest, ControllerHidesTheBannerAndNeverShowsInterstitials) {
    LogCapture log;
    AdsController controller;
    controller.adsManager = &manager;
    // Asks for the banner before any view exists, so the controller has to clear that wish for the
    // view created a second later to start hidden.
    manager.ShowBanner();
    controller.Init();
    host.StepSeconds(3.5);
    EXPECT_FALSE(fake.BannerVisible());
    EXPECT_TRUE(controller.IsRewardReady());

    bool called = false;
    // An interstitial is loaded by now, so the show count of 0 below comes from the controller and
    // not from a missing advert.
    controller.ShowInterstitial([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Call SHow Interstitial!"));
    EXPECT_EQ(fake.ShowCount(Kind::Interstitial), 0);
}

// The manager's routines run on the shared runner and reach it through `this`.
TEST(AdsManagerLifetimeTest, ResettingTheManagerStopsItsRoutinesOnTheSharedRunner) {
    HeadlessHost host;
    FakeMobileAds fake;
    fake.ScriptLoads(Kind::Rewarded, {false});  // leaves a retry waiting as well as the queue
    auto manager = std::make_unique<AdsManager>();
    manager->sdk = &fake;
    manager->Init();
    // The rewarded load failed at about 3 s, so its 4 s retry wait is under way when the manager
    // is destroyed.
    host.StepSeconds(3.5);
    std::size_t before = RoutineScheduler::Count();
    manager.reset();
    EXPECT_LT(RoutineScheduler::Count(), before);
    host.StepSeconds(10);  // a routine left behind would run on the freed manager
    // The retry would have been due at about 7 s, well within the steps above, so a count of 1
    // shows that it was stopped.
    EXPECT_EQ(fake.LoadTimes(Kind::Rewarded).size(), 1u);
}

// SDK events reach the manager as work posted to the main loop; work still queued when the manager
// goes must not run on it.
TEST(AdsManagerLifetimeTest, SdkEventsPostedBeforeTheManagerWentAreDropped) {
    // The events cover handlers that raise an event, start a routine and request a new advert
    // directly.
    const std::function<void(FakeMobileAds&)> events[] = {
        [](FakeMobileAds& sdk) { sdk.Open(Kind::Rewarded); },
        [](FakeMobileAds& sdk) { sdk.Paid(Kind::Rewarded); },
        [](FakeMobileAds& sdk) { sdk.Close(Kind::Rewarded); },
        [](FakeMobileAds& sdk) { sdk.Close(Kind::Interstitial); },
        [](FakeMobileAds& sdk) { sdk.Open(Kind::Banner); },
    };
    for (const auto& raise : events) {
        HeadlessHost host;
        FakeMobileAds fake;
        auto manager = std::make_unique<AdsManager>();
        manager->sdk = &fake;
        manager->Init();
        host.StepSeconds(3.5);
        int created = fake.CreatedCount(Kind::Interstitial);
        raise(fake);
        // No step is taken between raising the event and this reset, so the posted work is still
        // waiting when its manager goes.
        manager.reset();
        host.StepSeconds(1);
        EXPECT_EQ(fake.CreatedCount(Kind::Interstitial), created) << "no reload on behalf of a gone manager";
    }
}

TEST_F(AdsManagerTest, TheLoadQueueStartsAgainWhenItsRunnerWasTornDown) {
    InitAndLoad();
    // Takes the queue routine down with the runner. The next AddToDelayQueue finds its stored id
    // no longer running and starts another routine.
    DestroyImmediate(&AdsEventExecutor::Runner().Owner());
    manager.ShowReward({});
    // The settling wait of 0.2 s and the new queue's first empty pass of 1 s come to 1.2 s.
    host.StepSeconds(1.5);
    EXPECT_EQ(fake.CreatedCount(Kind::Rewarded), 2) << "the closed advert is replaced through a new queue";
    EXPECT_TRUE(manager.RewardVideoReady());
}

}  // namespace
}  // namespace ly
