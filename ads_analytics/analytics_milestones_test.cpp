/*
 * Tests the played time counter and the hearts watcher, both of which report milestones by
 * comparing a saved old value with a new one. The played time tests run simulated minutes on a
 * headless host, first with a fake store, then with a real file and autosave to see how often it
 * is written. The hearts test feeds pairs of totals through one change each and checks which steps
 * are raised.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ads_analytics/analytics_heart.h"
#include "ads_analytics/analytics_user_played_time.h"
#include "foundation/save/data_manager.h"
#include "foundation/save/nrbf_reader.h"
#include "foundation/save/store_test_fixture.h"
#include "foundation/saved/fake_data_storage.h"
#include "platform/engine.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

struct PlayedTimeTest : ::testing::Test {
    FakeDataStorage store;
    HeadlessHost host;
    AnalyticsUserPlayedTime* played = nullptr;
    std::vector<int> reported;

    // The store can be filled before this call to imitate an earlier run. Milestones start at
    // minute 1 and go up by 5 while below 60: 1, 6, 11 and so on.
    void Build(float secondWaitUseTap) {
        auto object = GameObject::Create("played");
        played = object->AddComponent<AnalyticsUserPlayedTime>();
        played->dataStore.objTarget = &store;
        played->secondWaitUseTap = secondWaitUseTap;
        played->minMinutesReport = 1;
        played->maxMinutesReport = 60;
        played->stepMinutesReport = 5;
        played->onGotTime.Bind([this](int minutes) { reported.push_back(minutes); });
        host.ActiveScene().AddRoot(std::move(object));
    }
    float PlayedSeconds() { return store.GetData<float>("PlayedSeconds", 0.f); }
};

TEST_F(PlayedTimeTest, MilestonesAreReportedOnceEachAndTheMaximumNever) {
    // The huge idle limit keeps the player counted as playing although no tap comes.
    Build(1e9f);
    host.StepSeconds(62 * 60, 0.5f);
    // After 56 the next milestone would be 61, which is past the limit of 60, so 62 minutes give
    // twelve reports.
    EXPECT_EQ(reported, (std::vector<int>{1, 6, 11, 16, 21, 26, 31, 36, 41, 46, 51, 56}));
    // Time is added in 5-second steps, so the total may trail the clock by up to a step.
    EXPECT_NEAR(PlayedSeconds(), 62 * 60, 5);
}

TEST_F(PlayedTimeTest, MilestonesAlreadyPassedInAnEarlierRunAreNotReportedAgain) {
    // At 20 saved minutes, 1 to 16 are already behind. Seven more minutes end near 27, which
    // crosses 21 and 26 but not 31.
    store.SetData("PlayedSeconds", 20.f * 60);
    Build(1e9f);
    host.StepSeconds(7 * 60, 0.5f);
    EXPECT_EQ(reported, (std::vector<int>{21, 26}));
}

TEST_F(PlayedTimeTest, IdlePlayerStopsAccruingUntilTheNextTap) {
    Build(10);
    host.StepSeconds(30);
    float idleTotal = PlayedSeconds();
    // With a 10-second limit, at most two 5-second steps fit before the player counts as idle.
    EXPECT_LE(idleTotal, 10);
    EXPECT_FALSE(played->UserPlaying());
    host.StepSeconds(30);
    EXPECT_EQ(PlayedSeconds(), idleTotal);

    host.Tap({100, 100});
    EXPECT_TRUE(played->UserPlaying());
    // The counting routine is waiting on the playing flag, not on its timer, so the tap lets it
    // add a step at once; the following step takes the usual 5 seconds.
    host.StepSeconds(1);
    EXPECT_EQ(PlayedSeconds(), idleTotal + 5) << "the waiting clock counts a step as soon as play resumes";
    host.StepSeconds(5);
    EXPECT_EQ(PlayedSeconds(), idleTotal + 10);
}

// Played time against a real store and autosave: counting must not keep the file busy.
class PlayedTimeSavingTest : public StoreFixture<BinaryDataStorage> {
protected:
    void SetUp() override {
        auto* node = host.ActiveScene().CreateRoot("saving");
        auto* manager = node->AddComponent<DataManager>();
        manager->dataSources = {&store};
        manager->autoSaveDelay = 3;
        played = node->AddComponent<AnalyticsUserPlayedTime>();
        played->dataStore.objTarget = &store;
        played->secondWaitUseTap = 1e9f;
    }
    // Reads the total from the file, not from memory, after waiting for the background write.
    // Returns -1 when there is no file yet, it is empty or it lacks the key.
    float SavedPlayedSeconds() {
        store.WaitForBackgroundWrite();
        if (!FileExists() || FileBytes().empty()) return -1;
        return ReadNrbfStore(FileBytes())->GetData<float>("PlayedSeconds", -1);
    }
    // Counts writes by the log line that names this store's path.
    int Writes() const { return log.Count("Saved Data:" + Path()); }

    BinaryDataStorage& store = NewStore();
    AnalyticsUserPlayedTime* played = nullptr;
};

TEST_F(PlayedTimeSavingTest, CountingWritesOncePerMinuteAndRidesAlongWithOtherSaves) {
    float lagMost = 0;
    for (int second = 1; second <= 5 * 60; ++second) {
        host.StepSeconds(1, 0.25f);
        const float counted = store.GetData<float>("PlayedSeconds", 0.f);
        // The -1 for a missing file is raised to 0, so before the first save the lag is the whole
        // counted time.
        lagMost = std::max(lagMost, counted - std::max(0.f, SavedPlayedSeconds()));
    }
    host.Step();  // the last writer reports back
    EXPECT_LE(Writes(), 5) << "five minutes of play";
    EXPECT_LE(lagMost, 60) << "a kill loses at most a minute of played time";

    // An unrelated change asks for a save; 3.5 seconds outlast the 3-second autosave delay, and
    // the steps still waiting must be in the same write.
    store.SetData("Level", 2);
    host.StepSeconds(3.5);
    EXPECT_EQ(SavedPlayedSeconds(), store.GetData<float>("PlayedSeconds", 0.f)) << "steps ride along";
}

// One change of the total from the last seen value to a new one, with the steps of 100 and 1000 it
// should raise.
struct HeartCase {
    double from;
    double to;
    std::vector<std::uint64_t> expected;
};

TEST(AnalyticsHeartTest, ReportsEveryStepBetweenTheLastSeenAndTheNewTotal) {
    // A jump from 50 to 5000 raises both steps in list order, a fall from 150 to 90 raises none,
    // and 1001 to 2000 starts above both.
    const HeartCase cases[] = {
        {90, 150, {100}},        {90, 100, {100}},
        {100, 120, {100}},  // the last value seen counts as not yet passed
        {50, 5000, {100, 1000}}, {150, 90, {}},
        {1001, 2000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        FakeDataStorage store;
        MoneyStoreObject hearts;
        hearts.sourceData.objTarget = &store;
        hearts.dataKey = "Heart";
        SavedDataDoubleObject lastSeen;
        lastSeen.sourceData.objTarget = &store;
        lastSeen.dataKey = "OldPostedHeart";
        lastSeen.SetValue(c.from);
        HeadlessHost host;

        auto object = GameObject::Create("hearts");
        auto* watcher = object->AddComponent<AnalyticsHeart>();
        watcher->heartStore = &hearts;
        watcher->oldPostedValue = &lastSeen;
        watcher->steps = {100, 1000};
        std::vector<std::uint64_t> reported;
        watcher->reportAction.Bind([&](std::uint64_t s) { reported.push_back(s); });
        // The watcher subscribes on enable, so its store must be set before the object enters the
        // scene.
        host.ActiveScene().AddRoot(std::move(object));

        // The change is reported within this call, so the checks need no host step.
        hearts.SetMoney(c.to);
        EXPECT_EQ(reported, c.expected);
        EXPECT_EQ(lastSeen.Value(), c.to);
    }
}

}  // namespace
}  // namespace ly
