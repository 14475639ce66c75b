// The result popup's rewarded advert as a player meets it: an advert watched to the end pays even
// when its button is gone by then, the level's gold is doubled once however often the game is
// restarted with the popup open, and the back key belongs to the advert while it covers the window.

#include <gtest/gtest.h>

#include "ads_analytics/button_reward.h"
#include "game/game_session_fixture.h"
#include "platform/engine/button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/rect_transform.h"
#include "platform/headless/fake_mobile_ads.h"
#include "platform/keyboard.h"
#include "shell/startup/popup_confirm_quit.h"

namespace ly::game {
namespace {

struct AdvertSession : Session {
    using Session::Session;
    // Clears level 1 with an advert loaded and waits for the result popup's amount.
    void ReachTheResult() {
        StartAndReachTheBoard({.adsSdk = &adverts});
        host.StepSeconds(5);  // the advert loads
        ClearTheBoard();
        ASSERT_TRUE(host.StepUntil([&] { return ResultPopup()->Showing(); }, 300));
        host.StepSeconds(2);
    }
    GameObject* DoubleButton() {
        auto* reward = ResultPopup()->Owner().GetComponentInChildren<ButtonReward>(true);
        return reward ? &reward->Owner() : nullptr;
    }
    void PressDouble() {
        host.Tap(UiSpaceOf(*DoubleButton()).ScreenBounds().Center());
        host.Step();
    }
    GameObject* NextButton() {
        for (Button* button : ResultPopup()->Owner().GetComponentsInChildren<Button>(true))
            if (button->Owner().Name() == "Next") return &button->Owner();
        return nullptr;
    }
    FakeMobileAds adverts;
};

TEST(RewardedAdvertTest, AnAdvertWatchedToTheEndPaysEvenWhenItsButtonIsGoneByThen) {
    AdvertSession game;
    game.ReachTheResult();
    const double before = Services().gold->Value();
    const double levelGold = Services().goldInGame->Value();
    game.adverts.SetShowScript(FakeMobileAds::ShowScript::Manual);
    game.PressDouble();
    game.adverts.Open(FakeMobileAds::Kind::Rewarded);
    game.host.Step();
    DestroyImmediate(game.DoubleButton());
    game.adverts.EarnReward();
    game.adverts.Close(FakeMobileAds::Kind::Rewarded);
    game.host.StepSeconds(3);
    EXPECT_DOUBLE_EQ(Services().gold->Value(), before + levelGold);
}

TEST(RewardedAdvertTest, TheBackKeyDoesNothingWhileTheAdvertCoversTheWindow) {
    AdvertSession game;
    game.ReachTheResult();
    auto* quit = Services().popupEvent->GetPopupManager()->GetPopup<PopupConfirmQuit>();
    game.adverts.SetShowScript(FakeMobileAds::ShowScript::Manual);
    game.PressDouble();
    game.adverts.Open(FakeMobileAds::Kind::Rewarded);
    game.host.Step();
    BackKey::Press();
    game.host.StepFrames(2);
    EXPECT_FALSE(quit->Showing());
    game.adverts.EarnReward();
    game.adverts.Close(FakeMobileAds::Kind::Rewarded);
    game.host.StepSeconds(3);
    BackKey::Press();
    game.host.StepFrames(2);
    EXPECT_TRUE(quit->Showing()) << "the key is the game's again once the advert has closed";
}

TEST(RewardedAdvertTest, TheLevelsGoldIsDoubledOnceEvenAfterARestartWithTheResultOpen) {
    KeptDataDir dataDir;
    double doubled = 0;
    {
        AdvertSession game(dataDir.path.string());
        game.ReachTheResult();
        const double levelGold = Services().goldInGame->Value();
        const float pairedX = game.NextButton()->GetComponent<RectTransform>()->anchoredPosition.x;
        EXPECT_NE(pairedX, 0.f);
        game.PressDouble();
        game.host.StepSeconds(3);
        doubled = Services().gold->Value();
        EXPECT_FALSE(game.DoubleButton()->ActiveSelf());
        EXPECT_EQ(game.ResultPopup()->doubleBonusView->Text(), DoubleBonusText(2 * levelGold))
            << "the popup shows what the level paid in all";
        EXPECT_EQ(game.NextButton()->GetComponent<RectTransform>()->anchoredPosition.x, 0.f)
            << "Next alone, centred";
        game.host.Pause();  // the player leaves with the popup open
        game.host.Step();
    }
    AdvertSession game(dataDir.path.string());
    game.ReachTheResult();
    ASSERT_TRUE(game.ResultPopup()->Showing()) << "the cleared board offers its result again";
    EXPECT_FALSE(game.DoubleButton()->ActiveSelf()) << "no second double for the same level";
    game.ResultPopup()->ClickDoubleReward();
    game.host.StepSeconds(3);
    EXPECT_EQ(Services().gold->Value(), doubled);

    game.ResultPopup()->ClickNext();
    game.host.StepSeconds(1);
    // The day's first run offers its daily reward meanwhile.
    for (Popup* popup : Services().popupEvent->GetPopupManager()->GetShowingPopup()) popup->Close();
    game.host.StepSeconds(1);
    game.ClearTheBoard();
    ASSERT_TRUE(game.host.StepUntil([&] { return game.ResultPopup()->Showing(); }, 300));
    EXPECT_TRUE(game.DoubleButton()->ActiveSelf()) << "the next level may be doubled again";
}

}  // namespace
}  // namespace ly::game
