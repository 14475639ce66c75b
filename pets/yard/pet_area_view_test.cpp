/*
 * Exercises the yard through a headless scene: each yard test sets up saved values and data, calls
 * StartYard, then acts through the yard's public methods, the egg view or the data and checks the
 * outcome. The free egg matters to many of them: unless ownedFirstEgg is set beforehand, StartYard
 * leaves the common egg on show, ready to open. Time passes only by stepping the host. The last
 * test checks the countdown's text format without a scene.
 */
#include "pets/yard/pet_area_view.h"

#include <gtest/gtest.h>

#include "pets/yard/yard_scene_fixture.h"

namespace ly {
namespace {

class PetAreaViewTest : public YardSceneFixture {
protected:
    // The common egg is added first, which makes it the free one. Two rare kinds give the hatching
    // choice something to decide, and level 5 just meets the fixture's requirement, so the yard
    // opens unless a test lowers it.
    PetAreaViewTest() {
        first = &AddEgg("EggCommon", 180);
        rare = &AddEgg("EggRare", 1800, PetStar::Rare);
        chick = &AddKind("Chick");
        dog = &AddKind("Dog", PetStar::Rare);
        cat = &AddKind("Cat", PetStar::Rare);
        levelIndex.SetValue(5);
    }
    EggData* first = nullptr;
    EggData* rare = nullptr;
    PetUpgradeData *chick = nullptr, *dog = nullptr, *cat = nullptr;
};

TEST_F(PetAreaViewTest, TheYardStaysClosedBelowItsLevelThenGivesTheFreeEggReadyToHatch) {
    levelIndex.SetValue(4);
    LogCapture log;
    StartYard();
    // Well past the one-second opening delay, so only the level can be holding the yard closed.
    host.StepSeconds(2);
    EXPECT_FALSE(yard->IsOpen());
    EXPECT_FALSE(yard->eggArea->ActiveSelf());
    EXPECT_FALSE(first->Owned());

    levelIndex.SetValue(5);
    host.Step();
    ASSERT_TRUE(yard->IsOpen());
    EXPECT_EQ(yard->CurrentEggData(), first);
    EXPECT_TRUE(first->CanOpen()) << "two days skipped";
    EXPECT_FALSE(yard->buttonBuyEgg->Owner().ActiveSelf());
    // Starting from -1 marks a line as not found. The check that generated is at least 0 is
    // needed, because a missing line would otherwise satisfy the order check by itself.
    int generated = -1, bought = -1;
    for (std::size_t i = 0; i < log.Lines().size(); ++i) {
        if (log.Lines()[i].text.rfind("Generated Egg: EggCommon", 0) == 0) generated = int(i);
        if (log.Lines()[i].text == "Bought First Egg EggCommon") bought = int(i);
    }
    EXPECT_GE(generated, 0);
    EXPECT_GT(bought, generated) << "the egg shows as it is bought, before the log of the gift";
}

TEST_F(PetAreaViewTest, AnEggHatchesIntoTheKindOfItsRarityThePlayerHasFewestOf) {
    // Marks the gift as already given, so that the rare egg is the only owned one.
    ownedFirstEgg.SetValue(true);
    dog->BuyNewPet();
    dog->BuyNewPet();
    rare->Buy();
    // Skips exactly the rare egg's hatching time, making it ready.
    rare->SkipTime(1800);
    StartYard();
    ASSERT_EQ(yard->CurrentEggData(), rare);
    auto* egg = yard->eggStore->GetComponentInChildren<EggView>();
    ASSERT_NE(egg, nullptr);
    egg->OnClickToEgg();
    EXPECT_EQ(cat->OwnedPetCount(), 1);
    EXPECT_EQ(dog->OwnedPetCount(), 2);
    EXPECT_EQ(yard->CurrentEggData(), nullptr);
    EXPECT_TRUE(yard->buttonBuyEgg->Owner().ActiveSelf());
    // Two dogs from the start plus the hatched cat.
    EXPECT_EQ(Views().size(), 3u);
}

TEST_F(PetAreaViewTest, AnEggBoughtWhileAnotherShowsWaitsForTheNextActivation) {
    StartYard();
    ASSERT_EQ(yard->CurrentEggData(), first);
    rare->Buy();
    EXPECT_EQ(yard->CurrentEggData(), first);
    yard->eggStore->GetComponentInChildren<EggView>()->OnClickToEgg();
    EXPECT_EQ(yard->CurrentEggData(), nullptr) << "no other egg is shown on hatching";
    // Switching the yard off and on runs OnDisable and OnEnable again, which restarts the
    // one-second wait; 1.1 seconds then get past it.
    yard->Owner().SetActive(false);
    yard->Owner().SetActive(true);
    host.StepSeconds(1.1);
    EXPECT_EQ(yard->CurrentEggData(), rare);
}

TEST_F(PetAreaViewTest, SellingRemovesOnlyTheOldestPetsViewOfThatKind) {
    ownedFirstEgg.SetValue(true);
    dog->BuyNewPet();
    chick->BuyNewPet();
    dog->BuyNewPet();
    StartYard();
    std::vector<PetView*> before = Views();
    ASSERT_EQ(before.size(), 3u);
    // Holding the shared record keeps it alive after the sale, so its address cannot be reused and
    // confuse the comparison below.
    auto oldestDog = dog->ListAliveData()[0];
    dog->RemovePet();
    std::vector<PetView*> after = Views();
    ASSERT_EQ(after.size(), 2u);
    for (PetView* view : after) EXPECT_NE(view->AliveData(), oldestDog);
    // Compares addresses only, since one view in the earlier list has been removed. A match shows
    // that the surviving views were not rebuilt.
    for (PetView* view : after)
        EXPECT_NE(std::find(before.begin(), before.end(), view), before.end()) << "kept as they are";
}

TEST_F(PetAreaViewTest, HeartDropsTurnIntoABonusOnlyAfterSixDropsAndTheIntervalGoldAfterTen) {
    StartYard();
    auto bonusCount = [&] {
        return int(yard->bigGoldBonusGenerator->Owner().GetComponentsInChildren<AdsBonusGoldView>().size());
    };
    for (int i = 0; i < 6; ++i) yard->GenerateHeart(5, {});
    yard->GenerateHeart(5, {});
    EXPECT_EQ(bonusCount(), 0) << "six drops, but the interval has not passed";
    // Takes the game time past the 60-second interval. With seven hearts already counted, the next
    // heart meets both conditions.
    host.StepSeconds(61);
    double goldBefore = gold.Money();
    yard->GenerateHeart(5, {});
    EXPECT_EQ(bonusCount(), 1);
    EXPECT_DOUBLE_EQ(gold.Money(), goldBefore + 5) << "a bonus drop credits at once";

    // The bonus set the count back to zero, so these ten stay plain gold although none of them
    // waits for the interval.
    for (int i = 0; i < 10; ++i) yard->GenerateGold(1, {});
    EXPECT_EQ(bonusCount(), 1);
    yard->GenerateGold(1, {});
    EXPECT_EQ(bonusCount(), 2) << "the eleventh gold drop since the bonus";
}

TEST_F(PetAreaViewTest, DropsBesideAPetAtTheEdgeLandInsideTheView) {
    StartYard();
    yard->camPaddingWidth = 0.5f;
    const float left = yard->CamMin().x, right = yard->CamMax().x;
    // Both edge drops start 0.8 outside the view and should end 0.5 inside it, the padding set
    // above; the middle one shows that a visible position is not changed.
    yard->GenerateGold(1, {right + 0.8f, 0, 0});
    yard->GenerateHeart(3, {left - 0.8f, 0, 0});
    yard->GenerateGold(1, {(left + right) / 2, 0, 0});
    auto drops = yard->goldGenerator->Owner().GetComponentsInChildren<GoldDropView>();
    auto hearts = yard->heartGenerator->Owner().GetComponentsInChildren<GoldDropView>();
    ASSERT_EQ(drops.size(), 2u);
    ASSERT_EQ(hearts.size(), 1u);
    EXPECT_FLOAT_EQ(drops[0]->GetTransform().Position().x, right - 0.5f);
    EXPECT_FLOAT_EQ(hearts[0]->GetTransform().Position().x, left + 0.5f);
    EXPECT_FLOAT_EQ(drops[1]->GetTransform().Position().x, (left + right) / 2) << "inside: left where it is";
}

TEST_F(PetAreaViewTest, AnUntouchedDropStillCreditsWhenItsTimeRunsOut) {
    StartYard();
    yard->GenerateHeart(7, {});
    // Checks before and after the drop's time runs out: nothing is credited at 3 seconds, the full
    // amount by 7.
    host.StepSeconds(3);
    EXPECT_DOUBLE_EQ(hearts.Money(), 0);
    host.StepSeconds(4);
    EXPECT_DOUBLE_EQ(hearts.Money(), 7);
}

TEST_F(PetAreaViewTest, TheEggNoticeIsScheduledInTheBackgroundEvenForAnEggAlreadyReady) {
    StartYard();
    ASSERT_TRUE(first->CanOpen());
    host.Pause();
    host.Step();
    // 100 is the push id the fixture gives the egg notice.
    const ScheduledNotification* notice = notices.Find(100);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->fireTime, DateTime::Now());
    EXPECT_EQ(notice->smallIcon, "icon_0");
    host.Resume();
    host.Step();
    EXPECT_EQ(notices.Find(100), nullptr);
}

TEST(TimeViewTest, MinutesBelowAnHourThenHours) {
    struct Case {
        double seconds;
        const char* text;
    };
    // 3599.5 is rounded down and so stays below the hour. 90061 is 25 hours, 1 minute and 1
    // second: hours run on past 24. A negative time shows as zero.
    for (Case c : {Case{90, "01:30"}, Case{3599.5, "59:59"}, Case{3600, "01:00:00"}, Case{90061, "25:01:01"},
                   Case{-3, "00:00"}})
        EXPECT_EQ(TimeView::Format(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace ly
