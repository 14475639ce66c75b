// The rewards as a player meets them, headless: the buttons on the left open them, their own
// buttons are pressed on screen, and what they pay lands in the saved gold.

#include <gtest/gtest.h>

#include "game/game_session_fixture.h"
#include "platform/engine/game_object.h"
#include "platform/engine/label.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene.h"
#include "platform/headless/fake_mobile_ads.h"
#include "platform/headless/fake_share_sheet.h"
#include "rewards/daily/popup_daily_reward.h"
#include "rewards/gifts/popup_gift_double.h"
#include "rewards/rate_share/popup_rate.h"
#include "rewards/spin/popup_spin.h"

namespace ly::game {
namespace {

class RewardsPlayTest : public ::testing::Test {
protected:
    void Start() {
        // A pinned clock: a claim and the look after it fall on the same day whenever the test runs.
        DeviceClock::SetUtcNow(DateTime(2026, 6, 1, 10, 0, 0, DateTimeKind::Utc));
        game.StartAndReachTheBoard({.adsSdk = &adverts, .shareSheet = &shareSheet});
    }
    ~RewardsPlayTest() override { DeviceClock::UseSystemClock(); }
    GameObject* Find(const std::string& name) { return SceneManager::ActiveScene().Find(name); }
    // Taps the middle of a named interface object, as a finger would.
    void Press(const std::string& name, double settle = 0.3) {
        GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(object->ActiveInHierarchy()) << name;
        host.Tap(UiSpaceOf(*object).ScreenBounds().Center());
        host.StepSeconds(settle);
    }
    template <typename P>
    P* Popup() {
        return Services().popupEvent->GetPopupManager()->GetPopup<P>();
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

    const double before = Services().gold->Value();
    Press("ButtonSpin", 2);
    EXPECT_TRUE(wheel->Spinning());
    Press("CloseSpin");
    EXPECT_TRUE(wheel->Showing()) << "the wheel stays while it turns";

    ASSERT_TRUE(host.StepUntil([&] { return Popup<PopupGiftDouble>()->Showing(); }, 60 * 10));
    RewardStoreView* prize = wheel->FindTargetRewardOfArrow();
    EXPECT_EQ(Find("PopupGiftDouble")->FindChild("Panel")->FindChild("Count")->GetComponent<Label>()->Text(),
              std::to_string(prize->count));
    Press("NoThanks");
    EXPECT_EQ(Services().gold->Value(), before + prize->count);
    EXPECT_GT(host.Audio().CountOf("sounds/spin_tick.wav"), 40) << "the pointer ticks as the sectors pass";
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
