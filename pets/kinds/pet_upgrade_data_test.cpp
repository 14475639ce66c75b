/*
 * Checks the saved pet lists, the sell price lookup and the totals over kinds, using kinds made by
 * the shared model fixture on one in-memory store. Tests change pets through the kind and then
 * read them back through it, or put values straight into the store to play a damaged save.
 */
#include "pets/kinds/pet_upgrade_data.h"

#include <gtest/gtest.h>

#include <limits>

#include "pets/pets_model_fixture.h"

namespace ly {
namespace {

using PetUpgradeDataTest = PetsModelFixture;

TEST_F(PetUpgradeDataTest, AFreshInstallOwnsNoPetsAndStoresAnEmptyList) {
    PetUpgradeData& cat = MakeKind("Cat");
    EXPECT_FALSE(cat.HaveOwned());
    EXPECT_EQ(cat.OwnedPetCount(), 0);
    // Nothing was bought, yet the key exists: the reads above stored the empty list.
    EXPECT_NE(store.dict.Find("PetAliveDataCat"), nullptr);
}

TEST_F(PetUpgradeDataTest, SellingRemovesTheOldestPetAndKeepsTheOthersAwakeTimes) {
    PetUpgradeData& cat = MakeKind("Cat");
    int changes = 0, bought = 0;
    cat.OnAliveDataChanged().Subscribe([&] { ++changes; });
    cat.onBuyNewPet.Subscribe([&] { ++bought; });
    for (int i = 0; i < 3; ++i) cat.BuyNewPet();
    EXPECT_EQ(bought, 3);
    auto pets = cat.ListAliveData();
    ASSERT_EQ(pets.size(), 3u);
    EXPECT_FLOAT_EQ(pets[0]->AwakeTimeRemain, 30)
        << "a new pet is awake for 30 seconds whatever a meal gives";
    // The records are changed through the pointers handed out earlier, with no save call in
    // between.
    pets[1]->AwakeTimeRemain = 11;
    pets[2]->AwakeTimeRemain = 22;

    cat.RemovePet();
    // Three purchases and one sale each raise the event once.
    EXPECT_EQ(changes, 4);
    auto left = cat.ListAliveData();
    ASSERT_EQ(left.size(), 2u);
    // Comparing pointers shows that the remaining records are the same objects moved up one place,
    // not copies.
    EXPECT_EQ(left[0], pets[1]);
    EXPECT_EQ(left[1], pets[2]);
    EXPECT_FLOAT_EQ(left[0]->AwakeTimeRemain, 11) << "a change through the record is in the store at once";
    EXPECT_FLOAT_EQ(left[1]->AwakeTimeRemain, 22);
}

TEST_F(PetUpgradeDataTest, SellingAKindWithNoPetsLogsAndChangesNothing) {
    PetUpgradeData& cat = MakeKind("Cat");
    int changes = 0;
    cat.OnAliveDataChanged().Subscribe([&] { ++changes; });
    LogCapture log;
    cat.RemovePet();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "You need owned this pet before sell it! Wrong"));
    // The failed sale must not announce a change, since listeners would refresh for nothing.
    EXPECT_EQ(changes, 0);
}

TEST_F(PetUpgradeDataTest, SellPricesComeFromTheRaritysEntryElseTheFirstElseZero) {
    SellConfig config;
    // The second Epic entry checks that the first match wins: 900, not 1. Legendary is left out so
    // that it falls back to the front entry, 50.
    config.goldDict = {{PetStar::Common, 50}, {PetStar::Epic, 900}, {PetStar::Epic, 1}};
    config.heartDict = {};
    struct Case {
        PetStar star;
        double gold;
    };
    for (Case c : {Case{PetStar::Common, 50}, Case{PetStar::Epic, 900}, Case{PetStar::Legendary, 50}}) {
        EXPECT_DOUBLE_EQ(double(config.GetGoldSell(c.star)), c.gold) << PetStarName(c.star);
        EXPECT_DOUBLE_EQ(double(config.GetHeartSell(c.star)), 0);
    }
    PetUpgradeData& dragon = MakeKind("Dragon", PetStar::Epic);
    dragon.sellConfig = &config;
    // The kind passes its own rarity to the table, so an Epic dragon gets the Epic price.
    EXPECT_DOUBLE_EQ(double(dragon.GoldSellBonus()), 900);
}

TEST_F(PetUpgradeDataTest, TheStoreCountsEveryKindsPetsAndListsOwnedAvatarsInOrder) {
    Sprite catPicture, dogPicture;
    PetUpgradeData& cat = MakeKind("Cat");
    PetUpgradeData& dog = MakeKind("Dog");
    PetUpgradeData& fox = MakeKind("Fox");
    cat.bigAvatar = &catPicture;
    dog.bigAvatar = &dogPicture;
    PetDataStore petStore;
    petStore.data = {&cat, &dog, &fox};
    // The dogs are bought before the cat, so the avatar order checked below can only come from the
    // store's list. Fox has no pets: it adds 0 to the count of 2 + 1 and no avatar.
    dog.BuyNewPet();
    dog.BuyNewPet();
    cat.BuyNewPet();
    EXPECT_EQ(petStore.OwnedPetCount(), 3);
    EXPECT_EQ(petStore.OwnedPetAvatars(), (std::vector<Sprite*>{&catPicture, &dogPicture}));
}

TEST(PetStarTest, StarsShownPerRarity) {
    EXPECT_EQ(PetStarToInt(PetStar::Common), 1);
    EXPECT_EQ(PetStarToInt(PetStar::Rare), 2);
    EXPECT_EQ(PetStarToInt(PetStar::Epic), 3);
    EXPECT_EQ(PetStarToInt(PetStar::Legendary), 4);
    // A value outside the enum counts as one star.
    EXPECT_EQ(PetStarToInt(static_cast<PetStar>(9)), 1);
}

}  // namespace
}  // namespace ly

namespace ly {
namespace {

// A save is outside input: values of another kind or that cannot be right fall back, with a warning.
TEST_F(PetUpgradeDataTest, ADamagedSaveGivesNoPetsNoNegativeFoodAndNoEndlessAwakeTime) {
    PetUpgradeData& cat = MakeKind("Cat");
    FoodData& apple = MakeFood("Apple");
    PetUpgradeData& dog = MakeKind("Dog");
    // An integer sits where a pet list is expected, so the first read falls back to an empty list
    // and stores it.
    store.SetData<std::int32_t>("PetAliveDataCat", 3);
    store.SetData<std::int32_t>("OwnedFoodApple", -5);
    auto pets = PetAliveList::New();
    // No comparison with NaN is true, so without the correction on reading this pet would never
    // count as asleep.
    pets.Add(std::make_shared<PetAliveData>(std::numeric_limits<float>::quiet_NaN()));
    store.SetData("PetAliveDataDog", pets);
    // Capturing starts before the first read of the cat's list, because that read gives the
    // warning looked for at the end.
    LogCapture log;
    EXPECT_EQ(cat.OwnedPetCount(), 0);
    cat.BuyNewPet();
    EXPECT_EQ(cat.OwnedPetCount(), 1) << "the list was replaced and works again";
    // The stored -5 is read as no food at all.
    EXPECT_EQ(apple.Owned(), 0);
    ASSERT_EQ(dog.OwnedPetCount(), 1);
    EXPECT_TRUE(dog.ListAliveData()[0]->ToBeAsleep());
    bool warned = false;
    for (const LogLine& line : log.Lines())
        warned |= line.level == LogLevel::Warning && line.text.find("PetAliveDataCat") != std::string::npos;
    EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace ly
