/*
 * Runs eggs through buying, waiting, skipping and opening on the fixture's movable clock and
 * store. Time passes only by MoveClock or SkipTime, so the remaining seconds can be compared
 * exactly. The order of calls matters: CanOpen rewrites the purchase time of an owned egg that is
 * ready.
 */
#include "pets/eggs/egg_data.h"

#include <gtest/gtest.h>

#include "pets/pets_model_fixture.h"

namespace ly {
namespace {

using EggDataTest = PetsModelFixture;

TEST_F(EggDataTest, ANeverBoughtEggWaitsForeverAndCannotBeOpened) {
    EggData& egg = MakeEgg("EggCommon", 60);
    EXPECT_FALSE(egg.Owned());
    EXPECT_FALSE(egg.CanOpen());
    EXPECT_GT(egg.SecondRemained(), 1e9);
    // Without a purchase time there is nothing to shift, so even a huge skip changes nothing.
    egg.SkipTime(1e12);
    EXPECT_FALSE(egg.CanOpen());
}

TEST_F(EggDataTest, ABoughtEggHatchesOnTheDeviceClockAndLogsItsOwnership) {
    EggData& egg = MakeEgg("EggCommon", 300);
    LogCapture log;
    int bought = 0;
    egg.OnEggBought().Subscribe([&] { ++bought; });
    egg.Buy();
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(log.ContainsText("Owned Egg: EggCommon"));
    EXPECT_TRUE(egg.Owned());
    EXPECT_EQ(egg.OwnedTime(), DateTime::Now());
    EXPECT_DOUBLE_EQ(egg.SecondRemained(), 300);

    MoveClock(TimeSpan::FromSeconds(299));
    // 300 - 299 leaves one second, and CanOpen needs zero or less.
    EXPECT_FALSE(egg.CanOpen());
    egg.Open();
    EXPECT_TRUE(egg.Owned()) << "an egg that is not ready does not open";

    MoveClock(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(egg.CanOpen());
    egg.Open();
    EXPECT_FALSE(egg.Owned());
}

TEST_F(EggDataTest, SkippingTimeBringsTheEggCloser) {
    EggData& egg = MakeEgg("EggRare", 3600, PetStar::Rare);
    egg.Buy();
    egg.SkipTime(600);
    EXPECT_DOUBLE_EQ(egg.SecondRemained(), 3000);
    egg.EditorSkip1Day();
    // 3000 - 86400 is below zero, so the egg is ready.
    EXPECT_TRUE(egg.CanOpen());
}

TEST_F(EggDataTest, AClockSetBackNeitherAddsWaitingTimeNorUnHatchesAReadyEgg) {
    EggData& waiting = MakeEgg("EggEpic", 3600, PetStar::Epic);
    EggData& ready = MakeEgg("EggCommon", 60);
    waiting.Buy();
    ready.Buy();
    MoveClock(TimeSpan::FromMinutes(2));
    // This call also pins the purchase time to DateTime::MinValue; without it the clock set back
    // below would leave 60 seconds to wait.
    EXPECT_TRUE(ready.CanOpen());

    MoveClock(-TimeSpan::FromDays(3));
    EXPECT_DOUBLE_EQ(waiting.SecondRemained(), 3600) << "a clock before the purchase counts as no time gone";
    EXPECT_TRUE(ready.CanOpen()) << "a ready egg stays ready";
    ready.Open();
    EXPECT_FALSE(ready.Owned());
}

TEST_F(EggDataTest, BuyingAgainStampsANewPurchaseTime) {
    EggData& egg = MakeEgg("EggCommon", 60);
    egg.Buy();
    MoveClock(TimeSpan::FromMinutes(5));
    // Open clears ownership but leaves the old purchase time, which the next Buy must overwrite.
    egg.Open();
    ASSERT_FALSE(egg.Owned());
    egg.Buy();
    EXPECT_DOUBLE_EQ(egg.SecondRemained(), 60);
}

TEST_F(EggDataTest, OwnershipAndPurchaseTimeLiveInTheStoreUnderTheEggsId) {
    EggData& egg = MakeEgg("EggLegendary", 60, PetStar::Legendary);
    egg.Buy();
    // The doubled "Egg" is the key prefix "OwnedEgg" followed by the id "EggLegendary".
    EXPECT_TRUE(store.GetData("OwnedEggEggLegendary", false));
    EXPECT_EQ(store.GetData("OwnedTimeEggLegendary", DateTime()), DateTime::Now());
}

}  // namespace
}  // namespace ly
