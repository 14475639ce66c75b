/*
 * Tests the food shop against a yard of real pets, with stock, gold and the per-tap amount all
 * held in the fixture's shared state. The constructor builds two foods and the templates for rows
 * and wish pictures. Shop() then places the popup under a manager, and each shop test opens it and
 * reads the rows or the stock. SleepingPetsWishing prepares the yard before the shop opens. RowOf
 * looks through the created shop, so Shop() has to be called before it.
 */
#include "pets/food/popup_shop_food.h"

#include <gtest/gtest.h>

#include "pets/yard/yard_scene_fixture.h"

namespace ly {
namespace {

// The food shop under a popup manager, with a yard whose pets sleep and wish.
class PopupShopFoodTest : public YardSceneFixture {
protected:
    PopupShopFoodTest() {
        apple = &MakeFood("Apple", 10);
        fish = &MakeFood("Fish", 30);
        foodStore.data = {apple, fish};
        perTap.sourceData.objTarget = &store;
        perTap.dataKey = "BuyFoodMultipleTime";
        // One unit per tap until a test sets another value, which is also where the option cycle
        // below starts.
        perTap.defaultValue = 1;
        tutorialDone.sourceData.objTarget = &store;
        tutorialDone.dataKey = "CompletedTutorialBuyFood";
        // Templates are built by factories, so every row or picture made from them gets its own
        // objects while sharing the fixture's gold, yard and saved values.
        picture.SetFactory([] {
            auto root = GameObject::Create("WishPet");
            root->AddComponent<WishPetItem>();
            return root;
        });
        row.SetFactory([this] {
            auto root = GameObject::Create("Row");
            auto* item = root->AddComponent<ShopFood::ItemView>();
            item->ownedView = root->AddComponent<Label>();
            item->bgNormal = root->CreateChild("Normal");
            item->bgHighLight = root->CreateChild("HighLight");
            item->tutorialView = root->CreateChild("Pointer");
            GameObject* buy = root->CreateChild("Buy");
            item->buttonBuyView = buy->AddComponent<ButtonBuyView>();
            item->buttonBuyView->goldStore = &gold;
            item->buttonBuyView->costView = {buy->AddComponent<Label>()};
            GameObject* wishes = root->CreateChild("Wishes");
            item->wishListView = wishes->AddComponent<WishListView>();
            item->wishListView->template_ = &picture;
            item->wishListView->itemPlusText = wishes->CreateChild("Plus")->AddComponent<Label>();
            // The plus badge is the object that owns the label, so hiding it hides the text as
            // well.
            item->wishListView->itemPlus = &item->wishListView->itemPlusText->Owner();
            item->petAreaViewInstance = &instance;
            item->completedTutorialBuyFood = &tutorialDone;
            item->buyMultipleTimeValue = &perTap;
            return root;
        });
        AddEgg("EggCommon", 60);
        kind = &AddKind("Chick");
        ownedFirstEgg.SetValue(true);
        levelIndex.SetValue(5);
    }
    // The rows hold subscriptions to this test's saved values: the shop goes before they do.
    ~PopupShopFoodTest() override {
        if (shop) DestroyImmediate(&shop->Owner());
    }
    PopupShopFood& Shop() {
        auto canvas = GameObject::Create("Canvas");
        canvas->AddComponent<PopupManager>()->popupEvent = &popupEvent;
        GameObject* node = canvas->CreateChild("PopupShopFood");
        shop = node->AddComponent<PopupShopFood>();
        shop->template_ = &row;
        shop->templateParent = node->CreateChild("Rows");
        shop->data = &foodStore;
        shop->gold = &gold;
        // The canvas moves into the scene only once the popup is fully wired, so the step that
        // follows runs with every field set. The scene owns the objects from here and `shop` is a
        // plain pointer to one of them.
        host.ActiveScene().AddRoot(std::move(canvas));
        host.Step();
        return *shop;
    }
    ShopFood::ItemView* RowOf(IFoodData* food) {
        // Rows are matched by the food's address, not by position, so tests do not depend on row
        // order; a food without a row gives null.
        for (auto* item : shop->Owner().GetComponentsInChildren<ShopFood::ItemView>())
            if (item->FoodData() == food) return item;
        return nullptr;
    }
    // `asleep` pets of the yard sleep wishing for `food`.
    void SleepingPetsWishing(int asleep, IFoodData* food, int awake = 0) {
        // The pets are bought before the yard starts, and the loop below expects a view for each
        // of them.
        for (int i = 0; i < asleep + awake; ++i) kind->BuyNewPet();
        StartYard();
        auto views = Views();
        for (int i = 0; i < asleep + awake; ++i) {
            // A negative time counts as asleep. With 4 asleep and 2 awake, views 0 to 3 get -1 and
            // views 4 and 5 get 100. The write goes to the pet's own record, which the yard reads.
            views[i]->AliveData()->AwakeTimeRemain = i < asleep ? -1.f : 100.f;
            // A wish is drawn at random, so it is drawn again until it matches; `food` must be one
            // the bubble can draw, or the loop would not end.
            auto* bubble = dynamic_cast<WishBubbleView*>(views[i]->WishBubbleView());
            while (bubble->WishData() != food) bubble->RandomWish();
        }
    }

    FoodData *apple = nullptr, *fish = nullptr;
    PetUpgradeData* kind = nullptr;
    SavedDataIntObject perTap;
    SavedDataBoolObject tutorialDone;
    Template picture, row;
    PopupShopFood* shop = nullptr;
};

TEST_F(PopupShopFoodTest, FourSleepingPetsWishingShowThreePicturesAndPlusOneAndTheRowIsHighlighted) {
    SleepingPetsWishing(4, apple, 2);
    Shop().Open();
    // Buying while the shop is open also checks that the row follows the stock: the highlight
    // below is judged with 2 owned.
    apple->Buy(2);
    ShopFood::ItemView* row = RowOf(apple);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->wishListView->WishCount(), 4) << "awake pets are never listed";
    EXPECT_EQ(row->wishListView->Owner().GetComponentsInChildren<WishPetItem>().size(), 3u);
    EXPECT_TRUE(row->wishListView->itemPlus->ActiveSelf());
    // Four wishes with the default limit of three pictures leave 4 - 3 = 1 for the badge.
    EXPECT_EQ(row->wishListView->itemPlusText->Text(), "+1");
    EXPECT_TRUE(row->bgHighLight->ActiveSelf()) << "2 owned for 4 wishing";
    EXPECT_TRUE(row->tutorialView->ActiveSelf());
    EXPECT_FALSE(RowOf(fish)->bgHighLight->ActiveSelf());
}

TEST_F(PopupShopFoodTest, FivePerTapAtTenEachCostsFiftyForFiveUnits) {
    perTap.SetValue(5);
    gold.SetMoney(60);
    Shop().Open();
    ShopFood::ItemView* row = RowOf(apple);
    // The button shows the price of the whole tap: 5 units at 10 gold each make 50. Paying from 60
    // leaves 10, too little for the second tap.
    EXPECT_EQ(row->buttonBuyView->costView[0]->Text(), "50");
    row->buttonBuyView->OnClick();
    EXPECT_EQ(apple->Owned(), 5);
    EXPECT_DOUBLE_EQ(gold.Money(), 10);
    EXPECT_TRUE(tutorialDone.Value());
    row->buttonBuyView->OnClick();
    EXPECT_EQ(apple->Owned(), 5) << "not enough gold: nothing happens";
}

TEST_F(PopupShopFoodTest, TheFullFoodRewardGivesTwoOfEveryFoodOnceEvenWhenTheShopClosesAtOnce) {
    Shop().Open();
    shop->FullFood();
    // Closing before any frame has run must still hand out the reward, and the second of stepping
    // afterwards must not give it again.
    shop->Close();
    host.StepSeconds(1);
    EXPECT_EQ(apple->Owned(), 2);
    EXPECT_EQ(fish->Owned(), 2);

    shop->Open();
    shop->FullFood();
    // This time the reward finishes while the shop is open, so closing adds nothing: 2 + 2 = 4 of
    // each food.
    host.StepSeconds(1);
    shop->Close();
    EXPECT_EQ(apple->Owned(), 4);
    EXPECT_EQ(fish->Owned(), 4);
}

TEST_F(PopupShopFoodTest, ThePerTapAmountCyclesThroughItsOptions) {
    auto object = GameObject::Create("PerTap");
    auto* cycle = object->AddComponent<BuyFoodMultipleTimeView>();
    cycle->options = {1, 5, 10};
    cycle->target = &perTap;
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        cycle->ChangeOption();
        seen.push_back(perTap.Value());
    }
    // Starting from the default 1, three taps give 5, then 10, then wrap round to 1.
    EXPECT_EQ(seen, (std::vector<int>{5, 10, 1}));
    // 3 is not among the options, so the next tap goes to the first one.
    perTap.SetValue(3);
    cycle->ChangeOption();
    EXPECT_EQ(perTap.Value(), 1);
}

}  // namespace
}  // namespace ly
