// The rewards as a player meets them, headless: the buttons on the left open them, their own
// buttons are pressed on screen, and what they pay lands in the saved gold or the yard's hearts.

#include <gtest/gtest.h>

#include "game/game_session_fixture.h"
#include "platform/engine/game_object.h"
#include "platform/engine/label.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene.h"
#include "platform/headless/fake_mobile_ads.h"
#include "platform/headless/fake_share_sheet.h"
#include "rewards/daily/item_view.h"
#include "rewards/daily/popup_daily_reward.h"
#include "rewards/gifts/popup_gift.h"
#include "rewards/gifts/popup_gift_double.h"
#include "rewards/rate_share/popup_rate.h"
#include "rewards/spin/popup_spin.h"

namespace ly::game {
namespace {

constexpr const char* kHeartPicture = "pictures/icons/heart.png";

// What a prize showing this picture must pay into: the heart is the yard's hearts, all else gold.
MoneyStoreObject* StoreShownBy(const Sprite* picture) {
    return picture && picture->path == kHeartPicture ? Services().heart : Services().gold;
}

class RewardsPlayTest : public ::testing::Test {
protected:
    void Start() {
        // A pinned clock: a claim and the look after it fall on the same day whenever the test runs.
        DeviceClock::SetLocalOffset(TimeSpan::Zero());
        DeviceClock::SetUtcNow(DateTime(2026, 6, 1, 10, 0, 0, DateTimeKind::Utc));
        game.StartAndReachTheBoard({.adsSdk = &adverts, .shareSheet = &shareSheet});
    }
    ~RewardsPlayTest() override { DeviceClock::UseSystemClock(); }
    GameObject* Find(const std::string& name) { return SceneManager::ActiveScene().Find(name); }
    // Taps the middle of a named interface object, as a finger would.
    void Press(const std::string& name, double settle = 0.3) { Press(Find(name), name, settle); }
    void Press(GameObject* object, const std::string& name, double settle = 0.3) {
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(object->ActiveInHierarchy()) << name;
        host.Tap(UiSpaceOf(*object).ScreenBounds().Center());
        host.StepSeconds(settle);
    }
    // A button of a gift popup (the yard's offline earning has one of the same name).
    template <typename P>
    void PressIn(const std::string& name, double settle = 0.3) {
        Press(Popup<P>()->Owner().FindChild("Panel")->FindChild(name), name, settle);
    }
    template <typename P>
    P* Popup() {
        return Services().popupEvent->GetPopupManager()->GetPopup<P>();
    }
    // Leaves the gift popup once (no thanks) or doubled through a watched advert, and checks that
    // exactly that much reached the store the prize's picture names and nothing reached the other.
    void TakeTheGift(const Sprite* picture, int count, bool doubled) {
        MoneyStoreObject* paid = StoreShownBy(picture);
        MoneyStoreObject* other = paid == Services().gold ? Services().heart : Services().gold;
        const double paidBefore = paid->Value(), otherBefore = other->Value();
        if (doubled) {
            PressIn<PopupGiftDouble>("Double", 1);
            PressIn<PopupGift>("Collect");
        } else {
            PressIn<PopupGiftDouble>("NoThanks");
        }
        EXPECT_EQ(paid->Value(), paidBefore + count * (doubled ? 2 : 1)) << picture->path;
        EXPECT_EQ(other->Value(), otherBefore);
    }

    FakeMobileAds adverts;
    FakeShareSheet shareSheet;
    Session game;
    HeadlessHost& host = game.host;
};

TEST_F(RewardsPlayTest, TheWheelOpensFromItsButtonSpinsAndPaysThePrizeUnderThePointerIntoTheGold) {
    Start();
    Press("OpenSpin");
    auto* wheel = Popup<PopupSpin>();
    ASSERT_TRUE(wheel->Showing());

    Press("ButtonSpin", 2);
    EXPECT_TRUE(wheel->Spinning());
    Press("CloseSpin");
    EXPECT_TRUE(wheel->Showing()) << "the wheel stays while it turns";

    ASSERT_TRUE(host.StepUntil([&] { return Popup<PopupGiftDouble>()->Showing(); }, 60 * 10));
    RewardStoreView* prize = wheel->FindTargetRewardOfArrow();
    EXPECT_EQ(Find("PopupGiftDouble")->FindChild("Panel")->FindChild("Count")->GetComponent<Label>()->Text(),
              std::to_string(prize->count));
    TakeTheGift(prize->avatar, prize->count, false);
    EXPECT_GT(host.Audio().CountOf("sounds/spin_tick.wav"), 40) << "the pointer ticks as the sectors pass";
}

TEST_F(RewardsPlayTest, TheWheelsHeartPrizesShowTheHeartAndArePaidIntoTheYardsHeartsOnceOrDoubled) {
    Start();
    host.StepSeconds(5);  // the double-gift advert loads
    Press("OpenSpin");
    auto* wheel = Popup<PopupSpin>();
    int heartSectors = 0;
    for (RewardStoreView* sector : wheel->rewardStoreViews)
        if (StoreShownBy(sector->avatar) == Services().heart) {
            ++heartSectors;
            EXPECT_EQ(sector->avatarView->sprite, sector->avatar);
            EXPECT_EQ(sector->countView->Text(), "+" + std::to_string(sector->count));
        }
    ASSERT_GT(heartSectors, 0) << "the wheel's content offers hearts";

    // Spin (seeded) until one heart prize has been taken once and a later one doubled; each gold
    // prize on the way is checked as well.
    bool heartsOnce = false, heartsDoubled = false;
    for (int spin = 0; spin < 40 && !heartsDoubled; ++spin) {
        // One more spin banked.
        DeviceClock::Advance(TimeSpan::FromSeconds(wheel->spinTimeDataStore->waitSeconds));
        host.StepSeconds(0.5);
        Press("ButtonSpin", 1);
        ASSERT_TRUE(host.StepUntil([&] { return Popup<PopupGiftDouble>()->Showing(); }, 60 * 10));
        RewardStoreView* prize = wheel->FindTargetRewardOfArrow();
        const bool hearts = StoreShownBy(prize->avatar) == Services().heart;
        TakeTheGift(prize->avatar, prize->count, hearts && heartsOnce);
        heartsDoubled = hearts && heartsOnce;
        heartsOnce = heartsOnce || hearts;
    }
    EXPECT_TRUE(heartsDoubled);
}

TEST_F(RewardsPlayTest, TheDailyPrizeIsTakenFromItsPopupOnceADay) {
    Start();
    Press("OpenDaily");
    ASSERT_TRUE(Popup<PopupDailyReward>()->Showing());
    const double before = Services().gold->Value();
    Press("Receive");
    EXPECT_FALSE(Popup<PopupDailyReward>()->Showing());
    Press("NoThanks");
    EXPECT_EQ(Services().gold->Value(), before + 100);

    Press("OpenDaily");
    EXPECT_FALSE(Find("Receive")->ActiveSelf());
    EXPECT_TRUE(Find("CloseDaily")->ActiveSelf());
    Press("CloseDaily");
    EXPECT_FALSE(Popup<PopupDailyReward>()->Showing());
}

TEST_F(RewardsPlayTest, TheStreakPaysItsDaysGoldOrHeartsOnceOrDoubledAndAMissedDayStartsItAgain) {
    Start();
    host.StepSeconds(5);  // the double-gift advert loads
    struct Day {
        int daysLater;  // since the previous claim
        int label;      // the "Day N" of today's tile
        int count;
        bool hearts;
        bool doubled;
    };
    // The content's streak: 100 and 150 gold, then 30 hearts; after a missed day, day 1 again.
    for (const Day& day :
         {Day{0, 1, 100, false, false}, Day{1, 2, 150, false, true}, Day{1, 3, 30, true, true},
          Day{1, 4, 300, false, false}, Day{2, 1, 100, false, true}}) {
        SCOPED_TRACE("day " + std::to_string(day.label));
        DeviceClock::Advance(TimeSpan::FromDays(day.daysLater));
        Press("OpenDaily");
        ItemView* today = nullptr;
        for (ItemView* item : Popup<PopupDailyReward>()->Owner().GetComponentsInChildren<ItemView>())
            if (item->IsToday()) today = item;
        ASSERT_NE(today, nullptr);
        EXPECT_EQ(today->dayXView->Text(), "Day " + std::to_string(day.label));
        EXPECT_EQ(today->countView->Text(), std::to_string(day.count));
        EXPECT_EQ(StoreShownBy(today->giftAvatar->sprite) == Services().heart, day.hearts);
        Press("Receive");
        TakeTheGift(today->giftAvatar->sprite, day.count, day.doubled);
    }
}

TEST_F(RewardsPlayTest, SettingsShareTheStoreLinkAndOpenItForARatingAndAFailedOpeningIsAToast) {
    Start();
    const std::string link =
        "https://play.google.com/store/apps/details?id=com.linkyard.game&referrer=utm_source=in_app_share";
    Press("Settings");
    Press("Share");
    ASSERT_EQ(shareSheet.Requests().size(), 1u);
    EXPECT_EQ(shareSheet.Requests()[0].subject, "Come play with me!");
    EXPECT_EQ(shareSheet.Requests()[0].text, link);
    EXPECT_EQ(Find("ToastMessage(Clone)")->GetComponentInChildren<Label>()->Text(),
              "Link copied to the clipboard. Paste it to a friend!");

    host.StepSeconds(3);  // the toast goes
    Press("RateUs");
    EXPECT_EQ(host.OpenedUrls(), std::vector<std::string>{link});
    host.SetUrlOpens(false);
    host.StepSeconds(3);
    Press("RateUs");
    EXPECT_EQ(Find("ToastMessage(Clone)")->GetComponentInChildren<Label>()->Text(),
              "Could not open the store page.");
}

TEST(RewardsQueueTest, AfterARestartOnTheResultTheDailyPrizeAndThenTheRatePromptComeOneAtATime) {
    DeviceClock::SetLocalOffset(TimeSpan::Zero());
    DeviceClock::SetUtcNow(DateTime(2026, 6, 1, 10, 0, 0, DateTimeKind::Utc));
    KeptDataDir dataDir;
    const auto showing = [] {
        std::vector<std::string> names;
        for (Popup* popup : Services().popupEvent->GetPopupManager()->GetShowingPopup())
            names.push_back(popup->Owner().Name());
        return names;
    };
    {
        // The level before the rate prompt's first moment, cleared; the game stops on its result.
        Session game(dataDir.path.string());
        game.StartAndReachTheBoard();
        Services().levelIndex->SetValue(4);
        Services().levelGeneratorInstance->Instance()->GenerateBoard(4);
        game.host.StepSeconds(1.5);
        Services().popupEvent->GetPopupManager()->GetPopup<PopupDailyReward>()->Close();
        game.ClearTheBoard();
        ASSERT_TRUE(game.host.StepUntil([&] { return game.ResultPopup()->Showing(); }, 600));
        game.host.Pause();
        game.host.Step();
    }
    Session game(dataDir.path.string());
    game.StartAndReachTheBoard();
    game.host.StepSeconds(3);
    EXPECT_EQ(showing(), std::vector<std::string>{"PopupGameResult"})
        << "the day's prize waits for the result";

    GameObject* next = SceneManager::ActiveScene().Find("Next");
    game.host.Tap(UiSpaceOf(*next).ScreenBounds().Center());
    game.host.StepSeconds(2);
    EXPECT_EQ(showing(), std::vector<std::string>{"PopupDailyReward"})
        << "the rate prompt waits for the prize";
    Services().popupEvent->GetPopupManager()->GetPopup<PopupDailyReward>()->Close();
    game.host.StepSeconds(0.2);
    EXPECT_EQ(showing(), std::vector<std::string>{"PopupRate"});
    DeviceClock::UseSystemClock();
}

TEST_F(RewardsPlayTest, TheRatePromptAppearsWhenTheSixthLevelBeginsAndRatingEndsIt) {
    Start();
    Services().levelIndex->SetValue(4);
    Services().levelGeneratorInstance->Instance()->GenerateBoard(4);
    host.StepSeconds(1.5);
    Press("CloseDailyCorner");  // the daily prize opens by itself from the second level
    game.ClearTheBoard();
    ASSERT_TRUE(host.StepUntil([&] { return game.ResultPopup()->Showing(); }, 600));
    host.StepSeconds(2);
    Press("Next");
    EXPECT_TRUE(Popup<PopupRate>()->Showing());
    Press("RateNow");
    EXPECT_FALSE(Popup<PopupRate>()->Showing());
    EXPECT_TRUE(Services().store->GetData<bool>("Rated", false));
    EXPECT_EQ(host.OpenedUrls().size(), 1u);
}

}  // namespace
}  // namespace ly::game
