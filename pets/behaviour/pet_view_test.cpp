/*
 * Plays a single pet in a yard scene and checks its routine by stepping time. OnePet buys a pet,
 * starts the yard and returns the view, which the tests then tap, move or leave alone. The step
 * lengths are chosen around the default one-second idle time and six-second drop life.
 */
#include "pets/behaviour/pet_view.h"

#include <gtest/gtest.h>

#include "pets/yard/yard_scene_fixture.h"

namespace ly {
namespace {

class PetViewTest : public YardSceneFixture {
protected:
    PetViewTest() {
        AddEgg("EggCommon", 60);
        kind = &AddKind("Chick", PetStar::Common, 2, 10);
        kind->maxAliveTime = 90;
        apple = &MakeFood("Apple");
        // With one food in the store, the random wish can only be the apple.
        foodStore.data = {apple};
        ownedFirstEgg.SetValue(true);
        levelIndex.SetValue(5);
    }
    PetView& OnePet() {
        kind->BuyNewPet();
        StartYard();
        return *Views().at(0);
    }
    PetUpgradeData* kind = nullptr;
    FoodData* apple = nullptr;
};

TEST_F(PetViewTest, AFreshPetStopsAtOnceAndDropsItsKindsHeartDropAfterItsIdleTime) {
    PetView& pet = OnePet();
    auto drops = [&] { return yard->heartGenerator->Owner().GetComponentsInChildren<GoldDropView>().size(); };
    EXPECT_EQ(drops(), 0u);
    // Just past the one-second stop, so the drop is out but has not yet reached the end of its
    // life.
    host.StepSeconds(1.1);
    ASSERT_EQ(drops(), 1u);
    // Nobody taps the drop; this outlasts its six seconds, so it credits itself.
    host.StepSeconds(6);
    EXPECT_DOUBLE_EQ(hearts.Money(), kind->goldValueToDrop);
    EXPECT_LT(pet.AliveData()->AwakeTimeRemain, 30) << "walking spends awake time";
}

TEST_F(PetViewTest, ATapOnAnAwakePetPausesItAndDropsOneGoldNearIt) {
    PetView& pet = OnePet();
    // Gets past the first stop, so the tap meets a walking pet.
    host.StepSeconds(1.5);
    float awake = pet.AliveData()->AwakeTimeRemain;
    pet.OnClick();
    // Stays inside the one-second pause that the tap asks for.
    host.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(pet.AliveData()->AwakeTimeRemain, awake) << "a requested pause spends no awake time";
    // Covers the rest of the pause and the life of the gold drop, so both the credit and the
    // resumed spending show.
    host.StepSeconds(6);
    EXPECT_DOUBLE_EQ(gold.Money(), 1);
    EXPECT_LT(pet.AliveData()->AwakeTimeRemain, awake);
}

TEST_F(PetViewTest, ASleepingPetWakesOnlyByEatingItsWishedFood) {
    PetView& pet = OnePet();
    int slept = 0, woke = 0;
    pet.sleepEvent.Subscribe([&] { ++slept; });
    // Subscribed after the pet has started, so the single wake expected at the end is the one from
    // feeding.
    pet.awakeEvent.Subscribe([&] { ++woke; });
    ASSERT_TRUE(host.StepUntil([&] { return slept == 1; }, 60 * 60));
    EXPECT_TRUE(pet.AliveData()->ToBeAsleep());
    EXPECT_EQ(pet.WishBubbleView()->WishData(), apple);

    float before = pet.AliveData()->AwakeTimeRemain;
    host.StepSeconds(5);
    EXPECT_FLOAT_EQ(pet.AliveData()->AwakeTimeRemain, before) << "asleep, nothing is spent";
    apple->Buy(2);
    host.StepSeconds(1);
    EXPECT_TRUE(pet.AliveData()->ToBeAsleep()) << "buying the food alone does not wake it";

    pet.OnClick();
    // No step has run since the tap, so the refilled time is still exactly the maximum.
    EXPECT_FLOAT_EQ(pet.AliveData()->AwakeTimeRemain, kind->maxAliveTime);
    EXPECT_EQ(apple->Owned(), 1);
    // The waiting routine needs a step to see the new awake time and raise its event.
    host.Step();
    EXPECT_EQ(woke, 1);
}

TEST_F(PetViewTest, ATapOnASleepingPetWithoutItsFoodOpensTheFoodShop) {
    PetView& pet = OnePet();
    int shown = 0;
    Template shopFood;
    popupEvent.OnCallShowPopup.Subscribe([&](const Template* t) { shown += t == &shopFood; });
    pet.popupEvent = &popupEvent;
    pet.popupShopFood = &shopFood;
    // Puts the pet to sleep through its data, without waiting for the routine; OnClick reads the
    // same data.
    pet.AliveData()->AwakeTimeRemain = -1;
    pet.OnClick();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(pet.AliveData()->ToBeAsleep());
}

TEST_F(PetViewTest, APetTurnsAtTheEdgesOfItsWalk) {
    PetView& pet = OnePet();
    host.StepSeconds(1.2);  // past the first stop
    pet.GetTransform().SetPosition({100, 0, 0});
    // One step is enough, since each pass of the routine begins with the bounds check.
    host.Step();
    EXPECT_LT(pet.GetTransform().LocalScale().x, 0) << "beyond the right edge it faces left (mirrored)";
    pet.GetTransform().SetPosition({-100, 0, 0});
    host.Step();
    EXPECT_GT(pet.GetTransform().LocalScale().x, 0);
}

}  // namespace
}  // namespace ly
