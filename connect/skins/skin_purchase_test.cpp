/*
 * Checks the purchase rules of ChooseSkin and the row that displays them, over a shop with an
 * owned skin, fruits, and a locked one, animals, priced 1500. The shop and its items save through
 * the fixture's store, and the row is driven by changing the gold or the store, not by calling its
 * Refresh.
 */
#include "connect/skins/skin_purchase.h"

#include <gtest/gtest.h>

#include "connect/skins/skin_row_view.h"
#include "foundation/saved/saved_scene_fixture.h"

namespace ly {
namespace {

class SkinChooserTest : public ::testing::Test {
protected:
    SkinChooserTest() {
        shop.dataStore = &fixture.store;
        for (auto [id, cost, owned] : {std::tuple{"fruits", 0.0, true}, {"animals", 1500.0, false}}) {
            auto& item = AssetRegistry::Create<ShopItem>(id);
            item.dataStore = &fixture.store;
            item.cost = cost;
            item.preUnlocked = owned;
            shop.items.push_back(&item);
        }
    }
    ShopItem& Item(const std::string& id) { return *shop.GetItemById(id); }

    // Declared first because gold is made through it.
    SavedSceneFixture fixture;
    ShopStore& shop = AssetRegistry::Create<ShopStore>("shop");
    MoneyStoreObject& gold = fixture.MakeSaved<MoneyStoreObject>("Gold");
};

TEST_F(SkinChooserTest, ALockedSkinIsBoughtOnlyWithEnoughGoldThenPutInUse) {
    int changes = 0;
    shop.OnSkinChanged().Subscribe([&] { ++changes; });

    // One short of 1500: the refusal must leave gold, ownership and choice as they were.
    gold.SetMoney(1499);
    EXPECT_EQ(ChooseSkin(shop, Item("animals"), gold), SkinChoice::NotEnoughGold);
    EXPECT_EQ(gold.Money(), 1499);
    EXPECT_FALSE(Item("animals").Unlocked());
    EXPECT_EQ(shop.CurrentItem()->Id(), "fruits");
    EXPECT_EQ(changes, 0);

    gold.SetMoney(1600);
    EXPECT_EQ(ChooseSkin(shop, Item("animals"), gold), SkinChoice::Bought);
    EXPECT_EQ(gold.Money(), 100);
    EXPECT_TRUE(Item("animals").Unlocked());
    EXPECT_EQ(shop.CurrentItem()->Id(), "animals");

    EXPECT_EQ(ChooseSkin(shop, Item("fruits"), gold), SkinChoice::InUse);
    EXPECT_EQ(ChooseSkin(shop, Item("animals"), gold), SkinChoice::InUse) << "bought once, never paid again";
    EXPECT_EQ(gold.Money(), 100);
    // One purchase and two plain selections raise three changes; the refused attempt raises none.
    EXPECT_EQ(changes, 3);
}

TEST_F(SkinChooserTest, RowsShowInUseUseOrThePriceAndFollowTheStore) {
    GameObject* node = fixture.host.ActiveScene().CreateRoot("Row");
    // The node stays inactive while the fields are set, since OnEnable uses store and gold at
    // once.
    node->SetActive(false);
    auto* row = node->AddComponent<SkinRowView>();
    row->store = &shop;
    row->item = &Item("animals");
    row->gold = &gold;
    row->buttonText = node->CreateChild("Text")->AddComponent<Label>();
    row->button = node->AddComponent<Button>();
    row->buttonImage = node->AddComponent<Image>();
    Sprite payable, unpayable;
    row->payableSprite = &payable;
    row->unpayableSprite = &unpayable;
    node->SetActive(true);
    // No priceView or priceText is set, so the button text itself shows the price.
    EXPECT_EQ(row->buttonText->Text(), "1500");
    EXPECT_TRUE(row->button->interactable) << "a tap says the gold is short";
    EXPECT_EQ(row->buttonImage->sprite, &unpayable);
    // The money event refreshes the row; 1500 <= 1500 counts as payable.
    gold.SetMoney(1500);
    EXPECT_EQ(row->buttonImage->sprite, &payable) << "the price is just covered";

    gold.SetMoney(2000);
    ChooseSkin(shop, Item("animals"), gold);
    EXPECT_EQ(row->buttonText->Text(), "In use");
    EXPECT_FALSE(row->button->interactable);
    shop.Select(Item("fruits"));
    // With no gold left the row must still offer the skin, as ownership is tested before price.
    gold.SetMoney(0);
    EXPECT_EQ(row->buttonText->Text(), "Use");
    EXPECT_TRUE(row->button->interactable);
    EXPECT_EQ(row->buttonImage->sprite, &payable) << "an owned skin costs nothing more";
}

}  // namespace
}  // namespace ly
