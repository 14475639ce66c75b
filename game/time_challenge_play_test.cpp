// The time challenge as a player meets it in the game, headless: the button and its pointer from the
// fifth level, the confirmation, the countdown bar (frozen and hidden while a mini-game is open), the
// extra-time offer paid by an advert (once), and the prize through the double-gift popup once the
// board is cleared in time.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "connect/challenge/challenge_popups.h"
#include "connect/challenge/time_challenge_area.h"
#include "connect/challenge/time_progress.h"
#include "game/game_session_fixture.h"
#include "platform/engine/game_object.h"
#include "platform/engine/label.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene.h"
#include "platform/headless/fake_mobile_ads.h"
#include "rewards/gifts/popup_gift_double.h"

namespace ly::game {
namespace {

class TimeChallengePlayTest : public ::testing::Test {
protected:
    // The fifth level, where the challenge begins, with an advert loaded.
    void ReachTheFifthLevel() {
        game.StartAndReachTheBoard({.adsSdk = &adverts});
        Services().levelIndex->SetValue(4);
        Services().levelGeneratorInstance->Instance()->GenerateBoard(4);
        host.StepSeconds(5);  // the board fades in, the advert loads
        if (Shown("CloseDailyCorner")) Press("CloseDailyCorner");
    }
    // The object of that name on screen, where several share it (each advert button is "Watch").
    GameObject* Find(const std::string& name) {
        for (const auto& root : SceneManager::ActiveScene().Roots())
            for (RectTransform* part : root->GetComponentsInChildren<RectTransform>())
                if (part->Owner().Name() == name && part->Owner().ActiveInHierarchy()) return &part->Owner();
        return SceneManager::ActiveScene().Find(name);
    }
    bool Shown(const std::string& name) {
        GameObject* object = Find(name);
        return object && object->ActiveInHierarchy();
    }
    void Press(const std::string& name) {
        ASSERT_TRUE(Shown(name)) << name;
        host.Tap(UiSpaceOf(*Find(name)).ScreenBounds().Center());
        host.StepSeconds(0.3);
    }
    template <typename P>
    P* Popup() {
        return Services().popupEvent->GetPopupManager()->GetPopup<P>();
    }
    TimeChallengeArea* Area() { return Find("ChallengeCanvas")->GetComponent<TimeChallengeArea>(); }
    // Presses the button and confirms; the seconds the confirmation offered.
    int StartTheChallenge() {
        Press("Challenge");
        EXPECT_TRUE(Popup<PopupConfirmChallenge>()->Showing());
        const int seconds = TimeChallengeArea::PrizeFor(static_cast<int>(game.Tiles().size()), 0).seconds;
        Press("Start");
        return seconds;
    }
    float TimeLeft() { return Area()->timeProgress->Time(); }
    // Lets the clock run out; true when the extra-time offer is showing then.
    bool RunOutOfTime() {
        host.StepSeconds(TimeLeft() - 1.0);
        EXPECT_FALSE(Popup<PopupWantMoreTime>()->Showing()) << "a second before the time is up";
        return host.StepUntil([&] { return Popup<PopupWantMoreTime>()->Showing(); }, 180);
    }

    FakeMobileAds adverts;
    Session game;
    HeadlessHost& host = game.host;
};

TEST_F(TimeChallengePlayTest, RescuedOnceWithExtraTimeAndWonTheBoardPaysThePrizeThroughTheDoubleGift) {
    ReachTheFifthLevel();
    EXPECT_TRUE(Shown("Challenge"));
    EXPECT_TRUE(Shown("ChallengePointer")) << "a hand points at the button until it is first pressed";
    const double prize = 45.0 * static_cast<double>(game.Tiles().size());

    const int seconds = StartTheChallenge();
    EXPECT_FALSE(Shown("Challenge"));
    EXPECT_FALSE(Shown("ChallengePointer"));
    EXPECT_TRUE(Shown("ChallengeBar"));
    host.StepSeconds(2);
    EXPECT_NEAR(TimeLeft(), seconds - 2.3, 0.2);

    // A mini-game in the middle freezes the clock and hides the bar; closing it brings both back.
    Press("MiniGames");
    Press("Play2048");
    Press("MenuNewGame");  // its menu comes first
    const float frozen = TimeLeft();
    host.StepSeconds(5);
    EXPECT_FALSE(Shown("ChallengeBar"));
    EXPECT_FLOAT_EQ(TimeLeft(), frozen);
    Press("Back");
    EXPECT_TRUE(Shown("ChallengeBar"));
    EXPECT_NEAR(TimeLeft(), frozen, 0.4);
    ASSERT_TRUE(RunOutOfTime());

    Press("Watch");  // the advert plays to the end and buys the extra time
    host.StepSeconds(1);
    EXPECT_FALSE(Popup<PopupWantMoreTime>()->Showing());
    EXPECT_EQ(Area()->ShowingMode(), ShowingModeEnum::Progress);
    EXPECT_TRUE(Shown("ChallengeBar"));

    game.ClearTheBoard();
    ASSERT_TRUE(host.StepUntil([&] { return Popup<PopupGiftDouble>()->Showing(); }, 120))
        << "the prize comes through the double-gift popup";
    EXPECT_FALSE(game.ResultPopup()->Showing()) << "the level's result waits for the gift";
    host.StepSeconds(3);  // the board's own coins land
    const double before = Services().gold->Value();
    Press("NoThanks");
    host.StepSeconds(1);
    EXPECT_DOUBLE_EQ(Services().gold->Value(), before + prize);
    EXPECT_FALSE(Shown("ChallengeBar"));
    EXPECT_TRUE(host.StepUntil([&] { return game.ResultPopup()->Showing(); }, 300));
}

TEST_F(TimeChallengePlayTest, TheExtraTimeStartsOnceTheAdvertIsClosed) {
    ReachTheFifthLevel();
    const int bonus = TimeChallengeArea::BonusSeconds(StartTheChallenge());
    ASSERT_TRUE(RunOutOfTime());
    adverts.SetShowScript(FakeMobileAds::ShowScript::Manual);
    Press("Watch");
    adverts.Open(FakeMobileAds::Kind::Rewarded);
    adverts.EarnReward();
    host.StepSeconds(bonus + 5.0);  // the player lingers on the finished advert
    EXPECT_TRUE(Popup<PopupWantMoreTime>()->Showing()) << "still waiting under the advert";
    adverts.Close(FakeMobileAds::Kind::Rewarded);
    host.StepSeconds(1);
    EXPECT_FALSE(Popup<PopupWantMoreTime>()->Showing());
    EXPECT_EQ(Area()->ShowingMode(), ShowingModeEnum::Progress);
    EXPECT_NEAR(TimeLeft(), bonus - 0.8, 0.3) << "the whole extra time is left to play";
}

TEST_F(TimeChallengePlayTest, TheExtraTimeComesOnceAndABoardClearedTooLatePaysNoPrize) {
    ReachTheFifthLevel();
    const int seconds = StartTheChallenge();
    ASSERT_TRUE(RunOutOfTime());
    Press("Watch");
    const int bonus = TimeChallengeArea::BonusSeconds(seconds);
    host.StepSeconds(bonus + 1.0);
    EXPECT_FALSE(Popup<PopupWantMoreTime>()->Showing()) << "no second offer";
    EXPECT_EQ(Area()->ShowingMode(), ShowingModeEnum::None);
    EXPECT_FALSE(Shown("ChallengeBar"));

    game.ClearTheBoard();
    ASSERT_TRUE(host.StepUntil([&] { return game.ResultPopup()->Showing(); }, 300));
    EXPECT_FALSE(Popup<PopupGiftDouble>()->Showing());
    EXPECT_EQ(Area()->gotPrizeCount->Value(), 0);
}

// Wrapping may break a line at a plain space: a number and the unit after it are joined by a
// no-break space instead, in the rules, the countdown and the extra time, in every language.
class ChallengeTextTest : public TimeChallengePlayTest, public ::testing::WithParamInterface<const char*> {
protected:
    DeviceLanguage language{GetParam()};

    void ExpectNoNumberBrokenFromItsUnit(const char* where) {
        GameObject* object = Find(where);
        ASSERT_NE(object, nullptr) << where;
        const std::string text = object->GetComponent<Label>()->Text();
        ASSERT_NE(text.find_first_of("0123456789"), std::string::npos)
            << where << " shows a number: " << text;
        for (std::size_t i = 1; i < text.size(); ++i)
            EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(text[i - 1])) && text[i] == ' ')
                << where << ": \"" << text << "\" may break after the number at " << i;
    }
};

TEST_P(ChallengeTextTest, EachNumberStaysWithItsUnit) {
    ReachTheFifthLevel();
    Press("Challenge");
    ExpectNoNumberBrokenFromItsUnit("Rules");
    Press("Start");
    ExpectNoNumberBrokenFromItsUnit("Time");
    ASSERT_TRUE(RunOutOfTime());
    ExpectNoNumberBrokenFromItsUnit("Extra");
}

INSTANTIATE_TEST_SUITE_P(Languages, ChallengeTextTest, kShippedLanguages, LanguageName);

}  // namespace
}  // namespace ly::game
