/*
 * Checks the controller, the free event functions and the start-up hook against a fake SDK and
 * captured log lines. Setup sends an app-open event of its own, so the tests either count it or
 * remove it before comparing names. The instance pointer and the device clock are shared by the
 * whole process, so each test relies on the earlier ones having put them back. Cases that need a
 * different build kind or SDK state make their own controller.
 */
#include "ads_analytics/analytic_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads_analytics/analytic_events.h"
#include "ads_analytics/analytics_initialization.h"
#include "foundation/saved/fake_data_storage.h"
#include "platform/engine.h"
#include "platform/engine/date_time.h"
#include "platform/headless/fake_analytics.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

using Names = std::vector<std::string>;

struct AnalyticControllerTest : ::testing::Test {
    HeadlessHost host;
    FakeAnalytics sdk;
    FakeDataStorage store;
    AnalyticController controller;

    AnalyticControllerTest() {
        controller.sdk = &sdk;
        controller.dataStore.objTarget = &store;
        controller.appVersionName = "1.4.2";
        // Set explicitly, because the default follows the build and a debug build would send
        // nothing to the fake.
        controller.developmentBuild = false;
    }
    // The clock is set through static calls, so a time fixed by one test would otherwise carry
    // over into the next.
    ~AnalyticControllerTest() override { DeviceClock::UseSystemClock(); }
    // The names sent after set-up's app-open event.
    Names SentAfterSetup() {
        Names names = sdk.SentNames();
        // Needs Setup to have run with sending enabled; on an empty list there would be no first
        // element to erase.
        names.erase(names.begin());
        return names;
    }
};

TEST_F(AnalyticControllerTest, SetupPublishesTheInstanceAndSendsAppOpenWithLocalTimeAndVersion) {
    DeviceClock::SetLocalOffset(TimeSpan::FromHours(2));
    // 07:05:03 UTC with an offset of two hours gives 09:05:03 local time. The single-digit fields
    // show the zero padding, and month 3 with day 7 shows that the month comes first.
    DeviceClock::SetUtcNow(DateTime(2026, 3, 7, 7, 5, 3, DateTimeKind::Utc));
    LogCapture log;
    // Holds only because a controller's destructor clears the instance that an earlier test left
    // behind.
    EXPECT_EQ(AnalyticController::Instance(), nullptr);
    controller.Setup();

    EXPECT_EQ(AnalyticController::Instance(), &controller);
    EXPECT_TRUE(controller.Initialized());
    ASSERT_EQ(sdk.Sent().size(), 1u);
    const auto& appOpen = sdk.Sent()[0];
    EXPECT_EQ(appOpen.name, IAnalyticsSdk::kEventAppOpen);
    ASSERT_EQ(appOpen.parameters.size(), 2u);
    EXPECT_EQ(appOpen.parameters[0].name, "local_time");
    EXPECT_EQ(std::get<std::string>(appOpen.parameters[0].value), "03/07/2026 09:05:03");
    EXPECT_EQ(appOpen.parameters[1].name, "app_version_name");
    EXPECT_EQ(std::get<std::string>(appOpen.parameters[1].value), "1.4.2");

    // The two set-up messages enclose at least the mirrored app-open line.
    ASSERT_GE(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines().front().text, "AnalyticController Initializing!");
    EXPECT_EQ(log.Lines().back().text, "AnalyticController Initialized!");
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "[Analytics] EventName:app_open => (local_time, 03/07/2026 09:05:03)\n"
                             "(app_version_name, 1.4.2)\n"));
}

TEST_F(AnalyticControllerTest, EveryEventIsMirroredToTheLogWithItsParameters) {
    controller.Setup();
    // Starts after Setup, so the app-open line is not among the captured ones.
    LogCapture log;
    controller.LogEvent("plain");
    controller.LogEvent("pairs", std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", -20}});
    controller.LogEvent("one", "mode", "easy");
    controller.SetUserProperty("skin", "fruits");

    EXPECT_TRUE(log.Contains(LogLevel::Info, "[Analytics] EventName:plain"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[Analytics] EventName:pairs => (a, 1)\n(b, -20)\n"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[Analytics] EventName:one => (mode, easy)\n"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "[Analytics] EventName:[SetProperty] => ([Property]skin, fruits)\n"));
    // App-open plus three events; the user property is not sent as an event.
    ASSERT_EQ(sdk.Sent().size(), 4u);
    // Index 2 is "pairs", after app-open and "plain". The value arrives as a 64-bit integer, not
    // as text.
    EXPECT_EQ(std::get<std::int64_t>(sdk.Sent()[2].parameters[1].value), -20);
    EXPECT_EQ(sdk.UserProperties().at("skin"), "fruits");
}

TEST_F(AnalyticControllerTest, OnlyAnInitialisedReleaseBuildSends) {
    // Says whether the build is a development one, whether Setup has run, and whether the SDK
    // should then receive anything.
    struct Case {
        bool development;
        bool setUp;
        bool sends;
    };
    for (Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "development " << c.development << ", set up " << c.setUp);
        FakeAnalytics fresh;
        AnalyticController analytics;
        analytics.sdk = &fresh;
        analytics.developmentBuild = c.development;
        if (c.setUp) analytics.Setup();
        LogCapture log;
        analytics.LogEvent("spin");
        analytics.SetUserProperty("k", "v");
        // The two-name list stands in parentheses because the macro would otherwise split it at
        // its comma. App-open is expected too, since Setup ran with the same settings.
        EXPECT_EQ(fresh.SentNames(), c.sends ? (Names{IAnalyticsSdk::kEventAppOpen, "spin"}) : Names{});
        EXPECT_EQ(fresh.UserProperties().size(), c.sends ? 1u : 0u);
        EXPECT_TRUE(log.ContainsText("[Analytics] EventName:spin")) << "the log line is written either way";
    }
}

struct EventCase {
    const char* name;
    // Takes the controller by pointer, so the free functions fit without a wrapper and the member
    // functions through a lambda.
    std::function<void(AnalyticController*)> raise;
    Names expected;
};

// Neighbouring rows show where numbered events stop: 10 rewards opened are reported and 11 are
// not, level 150 is and 160 is not. Between those limits level 20 is sent and level 15 is not. An
// empty list means that the call sends nothing at all.
TEST_F(AnalyticControllerTest, EachOperationSendsItsEventsOfTheTable) {
    const EventCase cases[] = {
        {"spin", LogSpin, {"spin"}},
        {"challenge prize", LogGotChallengePrize, {"got_challenge_prize"}},
        {"challenge", LogUseChallenge, {"play_challenge_mode"}},
        {"sell", LogSellPet, {"sell_pet"}},
        {"skip hatch", LogTimeSkipHatchEgg, {"time_skip_hatch_egg"}},
        {"egg", [](AnalyticController* a) { LogBuyEgg(a, "Legendary"); }, {"buy_egg_Legendary"}},
        {"food", LogBuyPetFood, {"buy_food_pet"}},
        {"reward opened", [](AnalyticController* a) { LogRewardOpened(a); }, {"user_opened_reward"}},
        {"reward opened 1", [](AnalyticController* a) { LogRewardOpened(a, 1); }, {"user_opened_reward_1"}},
        {"reward opened 10",
         [](AnalyticController* a) { LogRewardOpened(a, 10); },
         {"user_opened_reward_10"}},
        {"reward opened 11", [](AnalyticController* a) { LogRewardOpened(a, 11); }, {}},
        {"ad click", LogClickedToAd, {"user_clicked_to_ad"}},
        {"share", LogShare, {"share"}},
        {"rate", LogOpenRateLink, {"open_rate_link"}},
        {"hint", LogHelpFindCouple, {"help_find_couple"}},
        {"shuffle", LogHelpShuffle, {"help_shuffle"}},
        {"level 0", [](AnalyticController* a) { LogPassedLevel(a, 0); }, {"passed_level_0"}},
        {"level 9", [](AnalyticController* a) { LogPassedLevel(a, 9); }, {"passed_level_9"}},
        {"level 15", [](AnalyticController* a) { LogPassedLevel(a, 15); }, {}},
        {"level 20", [](AnalyticController* a) { LogPassedLevel(a, 20); }, {"passed_level_20"}},
        {"level 150", [](AnalyticController* a) { LogPassedLevel(a, 150); }, {"passed_level_150"}},
        {"level 160", [](AnalyticController* a) { LogPassedLevel(a, 160); }, {}},
        {"double gold", LogRewardAddGold, {"reward_add_gold"}},
        {"couple reward", LogRewardDestroyCoupleGold, {"reward_destroy_couple_gold"}},
        {"couple cleared", LogUserDestroyCoupleGold, {"user_destroy_couple_gold"}},
        {"slide start", [](AnalyticController* a) { a->LogStartSlideGame(4); }, {"start_slide_game_4"}},
        {"slide won", [](AnalyticController* a) { a->LogCompleteSlideGame(5); }, {"complete_slide_game_5"}},
        {"minutes", [](AnalyticController* a) { a->LogUserPlayedMinutes(26); }, {"user_played_26_minutes"}},
        {"mini game",
         [](AnalyticController* a) { a->LogUserPlayMiniGame("2048"); },
         {"user_play_mini_game_2048"}},
        {"hearts",
         [](AnalyticController* a) { a->LogUserGotHeart(10000000000ull); },
         {"user_got_heart_10000000000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeAnalytics fresh;
        // A new controller for each row, so the list holds only that row's events after the
        // app-open one.
        AnalyticController analytics;
        analytics.sdk = &fresh;
        analytics.developmentBuild = false;
        analytics.Setup();
        c.raise(&analytics);
        Names sent = fresh.SentNames();
        sent.erase(sent.begin());
        EXPECT_EQ(sent, c.expected);
    }
}

TEST_F(AnalyticControllerTest, FeedingCountsInTheStoreAndNumbersTheEvent) {
    controller.Setup();
    // Starting from 4, the first click stores 5 and sends the plain event and then the one ending
    // in 5; the second does the same with 6.
    store.SetData("FeedPetCount", 4);
    LogClickToFeedPet(&controller);
    LogClickToFeedPet(&controller);
    EXPECT_EQ(SentAfterSetup(), (Names{"click_to_feed_pet", "click_to_feed_pet_5", "click_to_feed_pet",
                                       "click_to_feed_pet_6"}));
    EXPECT_EQ(store.GetData<int>("FeedPetCount", 0), 6);
    // Without a controller the count must not move either, so a click before start-up is not
    // recorded.
    LogClickToFeedPet(nullptr);
    EXPECT_EQ(store.GetData<int>("FeedPetCount", 0), 6);
}

TEST_F(AnalyticControllerTest, InitialisationSetsUpOnTheMainLoopOnlyWhenDependenciesAreAvailable) {
    for (DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
        SCOPED_TRACE(ToString(status));
        HeadlessHost fresh;
        FakeAnalytics facility;
        // The dependency answer comes from another thread, which makes the main-thread check below
        // meaningful.
        facility.SetCallbackThread(true);
        facility.SetDependencyStatus(status);
        // Its build flag keeps the default, so the test looks at the log line, which is written
        // whether or not events are sent.
        AnalyticController analytics;
        analytics.sdk = &facility;
        LogCapture log;
        auto* init = fresh.ActiveScene().CreateRoot("analytics")->AddComponent<AnalyticsInitialization>();
        init->sdk = &facility;
        bool onMainThread = false;
        init->onInitialized.Bind([&] {
            // Stays false when the hook never runs, so one comparison covers both a missing call
            // and a call on the wrong thread.
            onMainThread = MainThread::IsMainThread();
            analytics.Setup();
        });
        // Gives the hook time to start, and the answer time to cross over to the main loop.
        fresh.StepFrames(3);
        bool available = status == DependencyStatus::Available;
        EXPECT_EQ(AnalyticController::Instance(), available ? &analytics : nullptr);
        EXPECT_EQ(onMainThread, available);
        EXPECT_EQ(log.ContainsText("Could not resolve all analytics dependencies: UnavailableMissing"),
                  !available);
        // With the dependencies missing this passes null, and the event is dropped without even a
        // log line.
        LogSpin(AnalyticController::Instance());
        EXPECT_EQ(log.ContainsText("[Analytics] EventName:spin"), available);
    }
}

}  // namespace
}  // namespace ly
