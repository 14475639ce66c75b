/*
 * Drives the gift popups in a headless scene and checks what is paid and when. The fixture wires
 * three popups, a shared popup event and one gold object. A test opens a popup directly or through
 * the helper, leaves it by one of its exits, then compares the labels gathered in paid or the gold
 * total. The advert and flying-coin tests also step the host, because what they check happens as
 * its time passes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_analytics/button_reward.h"
#include "foundation/money/dollar_fly_up_generator.h"
#include "foundation/popup/gift_popups.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/saved/fake_data_storage.h"
#include "platform/engine.h"
#include "platform/engine/canvas.h"
#include "platform/engine/rect_transform.h"
#include "platform/headless/fake_mobile_ads.h"
#include "platform/headless/headless_host.h"
#include "rewards/gifts/popup_get_gold.h"
#include "rewards/gifts/popup_gift.h"
#include "rewards/gifts/popup_gift_double.h"
#include "rewards/gifts/popup_gift_helper.h"

namespace ly {
namespace {

// The popup canvas of the game in miniature: the three gift popups under a manager, each with a
// picture and a count label, the player's gold in a store, and the shared gift front.
struct GiftsTest : ::testing::Test {
    // Assets outlive the scene, as they do in the game.
    FakeDataStorage store;
    MoneyStoreObject gold;
    PopupEvent popupEvent;
    PopupGiftHelper helper;
    DollarFlyUpController flyUp;
    Sprite goldPicture;
    Sprite heartPicture;
    FakeMobileAds ads;
    AdsManager adsManager;
    // Members are destroyed in reverse order, so the scene held here goes down while the assets
    // declared above still exist.
    HeadlessHost host;

    PopupGift* gift = nullptr;
    PopupGiftDouble* giftDouble = nullptr;
    PopupGetGold* getGold = nullptr;
    // Labels in the order their callbacks ran, so one comparison checks both the order of payments
    // and that none ran twice.
    std::vector<std::string> paid;

    GiftsTest() {
        gold.sourceData.objTarget = &store;
        gold.dataKey = "Gold";
        helper.popupEvent = &popupEvent;
        helper.moneyStoreObject = &gold;
        adsManager.sdk = &ads;

        auto canvas = GameObject::Create("PopupCanvas");
        canvas->AddComponent<PopupManager>()->popupEvent = &popupEvent;
        gift = AddGiftPopup<PopupGift>(*canvas, std::string(kPopupGiftName));
        giftDouble = AddGiftPopup<PopupGiftDouble>(*canvas, std::string(kPopupGiftDoubleName));
        giftDouble->popupEvent = &popupEvent;
        getGold = canvas->CreateChild("PopupGetGold")->AddComponent<PopupGetGold>();
        getGold->dollarFlyUpController = &flyUp;
        getGold->moneyStoreObject = &gold;
        // Split over kCoinCount = 20 coins, this is 5 gold a coin.
        getGold->vipGoldBonus = 100;
        host.ActiveScene().AddRoot(std::move(canvas));
    }
    // Works for both popups built on GiftPopupView, since it touches only that view's fields.
    // PopupGetGold has no picture or count, so the constructor wires it by hand.
    template <typename P>
    P* AddGiftPopup(GameObject& canvas, const std::string& name) {
        GameObject* object = canvas.CreateChild(name);
        auto* popup = object->AddComponent<P>();
        popup->avatarGold = &goldPicture;
        popup->avatarHeart = &heartPicture;
        popup->avatarView = object->CreateChild("Avatar")->AddComponent<Image>();
        popup->countView = object->CreateChild("Count")->AddComponent<Label>();
        return popup;
    }
    // The label is copied into the callback, which popups keep after this call returns; the
    // fixture itself is captured by pointer and must outlive them.
    std::function<void()> Pay(std::string what) {
        return [this, what] { paid.push_back(what); };
    }
    static bool CountShown(GiftPopupView* popup) { return popup->countView->Enabled(); }
    static const std::string& CountText(GiftPopupView* popup) { return popup->countView->Text(); }
};

// Closing is the moment of payment, so the first gift's label must appear when the second opens,
// and the second's only at its own close.
TEST_F(GiftsTest, AGiftIsPaidOnceWhenItClosesAndOpeningAnotherPaysTheFirst) {
    int opened = 0;
    gift->onOpen.Bind([&] { ++opened; });
    gift->OpenGolds(25, Pay("first"));
    EXPECT_TRUE(gift->Showing());
    EXPECT_EQ(gift->avatarView->sprite, &goldPicture);
    EXPECT_EQ(CountText(gift), "25");
    EXPECT_TRUE(paid.empty());

    // The popup still shows, so Open closes it first: "first" runs before "second" is stored in
    // its place.
    gift->OpenHearts(0, Pay("second"));
    EXPECT_EQ(paid, std::vector<std::string>{"first"});
    EXPECT_EQ(gift->avatarView->sprite, &heartPicture);
    EXPECT_FALSE(CountShown(gift)) << "a count of 0 is not shown";
    EXPECT_EQ(opened, 2);

    gift->Close();
    // The close before this one swapped the stored action for null, so nothing is left to run.
    gift->Close();
    EXPECT_EQ(paid, (std::vector<std::string>{"first", "second"}));
}

// Opened before any gift was set (as a layout check does), a gift popup shows no empty picture.
TEST_F(GiftsTest, APlainOpeningShowsAPictureOnlyOnceAGiftHasOne) {
    // The plain opening passes no sprite, and none was set earlier.
    giftDouble->Open();
    EXPECT_TRUE(giftDouble->Showing());
    EXPECT_FALSE(giftDouble->avatarView->Enabled());
    giftDouble->Close();
    giftDouble->OpenGolds(4, Pay("gold"), Pay("double"));
    EXPECT_TRUE(giftDouble->avatarView->Enabled());
    EXPECT_EQ(giftDouble->avatarView->sprite, &goldPicture);
}

// Each gift carries two actions and exactly one of them may run. The count doubles with the exit:
// 7 hearts become a plain gift of 14.
TEST_F(GiftsTest, DoubleGiftPaysTheNormalActionOrAfterTheDoublingExitOnlyTheDoubleOne) {
    giftDouble->OpenGolds(3, Pay("normal 3"), Pay("double 3"));
    // Reopening counts as a normal close of the first gift, so "normal 3" runs and "double 3" is
    // dropped.
    giftDouble->OpenHearts(7, Pay("normal 7"), Pay("double 7"));
    EXPECT_EQ(paid, std::vector<std::string>{"normal 3"}) << "the first gift is paid before the second shows";
    EXPECT_TRUE(CountShown(giftDouble));

    EXPECT_TRUE(IsGiftPopupShowing(popupEvent));
    // Drops "normal 7" and hands "double 7" to the plain gift as its closing action, so payment
    // moves to that popup.
    giftDouble->CloseDouble();
    EXPECT_FALSE(giftDouble->Showing());
    ASSERT_TRUE(gift->Showing());
    EXPECT_TRUE(IsGiftPopupShowing(popupEvent)) << "a waiting caller goes on waiting for the doubled gift";
    EXPECT_EQ(CountText(gift), "14");
    EXPECT_EQ(gift->avatarView->sprite, &heartPicture);
    EXPECT_EQ(paid.size(), 1u) << "nothing is paid until the doubled gift closes";

    gift->Close();
    giftDouble->CloseDouble();  // a late second press changes nothing
    // CloseDouble emptied both stored actions, so a normal close afterwards has nothing to pay
    // either.
    giftDouble->Close();
    EXPECT_EQ(paid, (std::vector<std::string>{"normal 3", "double 7"}));
    EXPECT_FALSE(gift->Showing());
    EXPECT_FALSE(IsGiftPopupShowing(popupEvent));
}

// The label is cut to whole coins before doubling, the payment is not: 12.7 shows as 12 and then
// 24, while the doubled payment is 25.4.
TEST_F(GiftsTest, HelperShowsWholeCoinsButPaysTheExactAmount) {
    struct Case {
        bool doubled;
        double expectedGold;
        const char* then;
    };
    // Both cases start again from 100 gold: 100 + 12.7 = 112.7 and 100 + 25.4 = 125.4.
    for (Case c : {Case{false, 112.7, "closed"}, Case{true, 125.4, "doubled"}}) {
        SCOPED_TRACE(c.then);
        gold.SetMoney(100);
        paid.clear();
        helper.OpenGold(12.7, Pay("closed"), Pay("doubled"));
        EXPECT_EQ(CountText(giftDouble), "12");
        if (c.doubled) {
            giftDouble->CloseDouble();
            EXPECT_EQ(CountText(gift), "24");
            gift->Close();
        } else {
            giftDouble->Close();
        }
        EXPECT_DOUBLE_EQ(gold.Money(), c.expectedGold);
        EXPECT_EQ(paid, std::vector<std::string>{c.then});
    }
    // Continues from the 125.4 of the doubled case. With no callbacks given, only the 5 gold is
    // paid.
    helper.OpenGold(5);
    giftDouble->Close();
    EXPECT_DOUBLE_EQ(gold.Money(), 130.4);

    // With popupEvent null the helper finds no popup and pays inside OpenGold, so 130.4 + 9.5 is
    // reached without any close.
    PopupGiftHelper noPopups;  // no popup manager to announce it
    noPopups.moneyStoreObject = &gold;
    noPopups.OpenGold(9.5);
    EXPECT_DOUBLE_EQ(gold.Money(), 139.9) << "the prize is paid all the same";
}

TEST_F(GiftsTest, DoublingFollowsAWatchedRewardedAdvertOnly) {
    auto* button = giftDouble->Owner().CreateChild("DoubleButton")->AddComponent<ButtonReward>();
    button->adsManager = &adsManager;
    button->onRewardSuccess.Bind([this] { giftDouble->CloseDouble(); });
    adsManager.Init();
    host.StepSeconds(3.5);

    ads.SetShowScript(FakeMobileAds::ShowScript::CloseEarly);
    // Opened once and left showing through both adverts, so the second one doubles this same gift.
    helper.OpenGold(50);
    button->ShowReward();
    host.StepSeconds(1);
    EXPECT_TRUE(giftDouble->Showing()) << "a skipped advert leaves the gift as it was";
    EXPECT_FALSE(gift->Showing());

    ads.SetShowScript(FakeMobileAds::ShowScript::WatchToEnd);
    host.StepSeconds(1.5);  // the next advert loads
    button->ShowReward();
    host.StepSeconds(1);
    ASSERT_TRUE(gift->Showing());
    EXPECT_EQ(CountText(gift), "100");
    gift->Close();
    // The gold starts at 0, so 100 is the doubled prize alone; paying the normal 50 as well would
    // give 150.
    EXPECT_DOUBLE_EQ(gold.Money(), 100);
}

// No coin generator is set up here, and the whole bonus must be in the store without a single host
// step.
TEST_F(GiftsTest, GoldBonusShowsItsAmountAndPaysItAtOnceWithoutCoins) {
    std::string shown;
    // OnOpen raises the text, so the hook has to be bound before the popup opens.
    getGold->actionSetString.Bind([&](const std::string& text) { shown = text; });
    getGold->Open();
    EXPECT_EQ(shown, "+100");
    getGold->AddBonusGoldAndClose();
    EXPECT_FALSE(getGold->Showing());
    EXPECT_DOUBLE_EQ(gold.Money(), 100);
}

TEST_F(GiftsTest, GoldBonusFliesTwentyCoinsThatEachPayAShareAsTheyLand) {
    auto& coin = AssetRegistry::Create<Template>("coin", [] {
        auto root = GameObject::Create("Coin");
        root->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {40, 40});
        auto* fly = root->AddComponent<DollarFlyUp>();
        // The two times add up to the 0.5 s flight that the landing checks below rely on.
        fly->time1 = 0.2f;
        fly->time2 = 0.3f;
        return root;
    });
    GameObject* ui = host.ActiveScene().CreateRoot("Canvas");
    ui->AddComponent<Canvas>();
    GameObject* counter = ui->CreateChild("GoldCounter");
    counter->AddComponent<RectTransform>()->Place({0, 1}, {80, -60}, {60, 60});
    auto coins = GameObject::Create("Coins");  // wired before it wakes and registers
    auto* generator = coins->AddComponent<DollarFlyUpGenerator>();
    generator->controller = &flyUp;
    generator->uiCamera = host.ActiveScene().CreateRoot("UiCamera")->AddComponent<Camera>();
    generator->template_ = &coin;
    generator->target = counter;
    ui->AddChild(std::move(coins));
    host.Step();
    // Filled together, one entry per change of gold: the new total and the game time it arrived.
    std::vector<double> seen, landedAt;
    gold.OnDataChanged.Subscribe([&](double value) {
        seen.push_back(value);
        landedAt.push_back(Time::GameTime());
    });

    double sentAt = Time::GameTime();
    getGold->Open();
    getGold->AddBonusGoldAndClose();
    EXPECT_FALSE(getGold->Showing()) << "the popup closes while the coins fly";
    // Just short of the 0.5 s flight of the first coin.
    host.StepSeconds(0.45);
    EXPECT_TRUE(seen.empty()) << "no gold before a coin lands";
    // Now about 0.65 s in: coins sent in roughly the first 0.15 s have landed, the rest are still
    // flying or unsent.
    host.StepSeconds(0.2);
    EXPECT_GT(seen.size(), 0u);
    EXPECT_LT(seen.size(), 20u) << "coins land one by one";
    // The last coin leaves after 19 * 0.04 = 0.76 s and lands about 0.5 s later, well within this
    // wait.
    host.StepSeconds(3);
    ASSERT_EQ(seen.size(), 20u);
    EXPECT_DOUBLE_EQ(seen.front(), 5) << "each coin pays a twentieth";
    EXPECT_DOUBLE_EQ(gold.Money(), 100);
    EXPECT_GE(landedAt.front() - sentAt, 0.5 - 1e-6) << "the first pays when its flight ends";
    // Twenty coins have nineteen gaps between them; the small tolerance absorbs rounding in the
    // summed times.
    EXPECT_GE(landedAt.back() - landedAt.front(), 19 * PopupGetGold::kCoinIntervalSeconds - 1e-6)
        << "sent one every 0.04 s";
}

}  // namespace
}  // namespace ly
