// The game as a player meets it, headless: the loading scene hands over to the game scene, a level
// is played pair by pair with taps on the screen, the result popup leads to the next level, and a
// board in play survives the app going to the background and starting again.

#include <gtest/gtest.h>

#include "ads_analytics/button_reward.h"
#include "connect/board/board_data.h"
#include "foundation/save/nrbf_reader.h"
#include "game/game_session_fixture.h"
#include "platform/engine/application.h"
#include "platform/engine/button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/sprite.h"
#include "platform/file_system.h"
#include "platform/headless/fake_mobile_ads.h"
#include "platform/keyboard.h"
#include "shell/startup/popup_confirm_quit.h"

namespace ly::game {
namespace {

TEST(GamePlayTest, APairTappedOnScreenGoesAndPaysItsCoinsIntoTheGold) {
    Session game;
    game.StartAndReachTheBoard();
    game.host.Audio().Clear();
    const std::vector<ICellView*> before = game.Tiles();
    std::vector<Sprite*> pictures;
    for (ICellView* cell : before) pictures.push_back(cell->TargetTexture());
    CouplePick pick = game.Board()->GetCoupleCells();
    ASSERT_TRUE(game.TapOnePair());
    EXPECT_EQ(game.Tiles().size(), before.size() - 2);
    EXPECT_FALSE(pick.cell1->Showing());
    EXPECT_FALSE(pick.cell2->Showing());
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] != pick.cell1 && before[i] != pick.cell2) {
            EXPECT_EQ(before[i]->TargetTexture(), pictures[i]) << "a board with pairs left is not reshuffled";
        }
    }
    game.host.StepSeconds(2);  // the coins reach the counter
    const double gold = Services().gold->Value();
    EXPECT_TRUE(gold == 10 || gold == 20 || gold == 30) << gold;
    EXPECT_EQ(Services().goldInGame->Value(), gold);
    EXPECT_GE(game.host.Audio().CountOf("sounds/pop.wav"), 1);
    EXPECT_EQ(game.host.Audio().CountOf("sounds/coin.wav"), static_cast<int>(gold / 10))
        << "one chink per coin";
}

TEST(GamePlayTest, ClearingTheFirstLevelOpensTheResultAndNextPlacesLevelTwo) {
    Session game;
    game.StartAndReachTheBoard();
    game.ClearTheBoard();
    ASSERT_TRUE(game.host.StepUntil([&] { return game.ResultPopup()->Showing(); }, 300));
    EXPECT_EQ(game.host.Audio().CountOf("sounds/level_clear.wav"), 1);
    game.host.StepSeconds(2);
    EXPECT_EQ(game.ResultPopup()->doubleBonusView->Text(),
              "+" + std::to_string(static_cast<int>(Services().goldInGame->Value())));

    game.ResultPopup()->ClickNext();
    EXPECT_FALSE(game.ResultPopup()->Showing());
    EXPECT_EQ(Services().levelIndex->Value(), 1);
    game.host.StepSeconds(1);
    EXPECT_FALSE(game.Tiles().empty());
    EXPECT_EQ(Services().goldInGame->Value(), 0) << "a new board starts its own count";
}

// The result popup's double-gold button plays a rewarded advert and pays only for one watched to
// the end, once per popup.
TEST(GamePlayTest, DoubleGoldPaysTheLevelsGoldAgainOnlyForAnAdvertWatchedToTheEnd) {
    FakeMobileAds adverts;
    Session game;
    game.StartAndReachTheBoard({.adsSdk = &adverts});
    game.host.StepSeconds(5);  // the advert loads
    game.ClearTheBoard();
    ASSERT_TRUE(game.host.StepUntil([&] { return game.ResultPopup()->Showing(); }, 300));
    game.host.StepSeconds(2);
    const double levelGold = Services().goldInGame->Value();
    const double before = Services().gold->Value();
    auto* reward = game.ResultPopup()->Owner().GetComponentInChildren<ButtonReward>();
    ASSERT_NE(reward, nullptr);
    GameObject* button = &reward->Owner();
    auto press = [&] {
        Rect rect = UiSpaceOf(*button).ScreenBounds();
        game.host.Tap(rect.Center());
        game.host.StepSeconds(3);
    };

    adverts.SetShowScript(FakeMobileAds::ShowScript::CloseEarly);
    press();
    EXPECT_EQ(Services().gold->Value(), before) << "a skipped advert pays nothing";

    adverts.SetShowScript(FakeMobileAds::ShowScript::WatchToEnd);
    game.host.StepSeconds(10);  // a new advert loads after the last one closed
    press();
    EXPECT_DOUBLE_EQ(Services().gold->Value(), before + levelGold);
    EXPECT_FALSE(button->ActiveSelf()) << "once per popup";
}

TEST(GamePlayTest, TheBoardInPlayAndTheGoldSurviveThePauseWriteAndARestart) {
    KeptDataDir dataDir;
    std::vector<int> iconsBefore;
    double goldBefore = 0;
    {
        Session game(dataDir.path.string());
        game.StartAndReachTheBoard();
        ASSERT_TRUE(game.TapOnePair());
        game.host.StepSeconds(2);
        iconsBefore = IconsOf(game);
        goldBefore = Services().gold->Value();
        game.host.Pause();  // the app goes to the background: everything is written
        game.host.Step();
    }
    Session game(dataDir.path.string());
    game.StartAndReachTheBoard();
    EXPECT_EQ(IconsOf(game), iconsBefore);
    EXPECT_GT(goldBefore, 0);
    EXPECT_EQ(Services().gold->Value(), goldBefore);
}

// A crash or a kill loses at most the last few seconds of play: no pause or quit is needed.
TEST(GamePlayTest, PlayReachesTheSaveFileAFewSecondsLaterWhileTheGameRuns) {
    Session game;
    game.StartAndReachTheBoard();
    ASSERT_TRUE(game.TapOnePair());
    ASSERT_TRUE(game.TapOnePair());
    game.host.StepSeconds(5);
    Services().store->WaitForBackgroundWrite();
    auto saved = ReadNrbfStore(ReadWholeFile(game.host.DataDir() + "/linkyard.dat", 1 << 20));
    EXPECT_GT(Services().gold->Value(), 0);
    EXPECT_EQ(saved->GetData<double>("Gold", -1), Services().gold->Value());
    auto board = saved->GetData<std::shared_ptr<BoardData>>("CurrentData", nullptr);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->cells.Count(), game.Tiles().size());
}

TEST(GamePlayTest, QuittingThroughTheBackKeysConfirmationWritesTheBoardInPlayFirst) {
    KeptDataDir dataDir;
    std::vector<int> iconsBefore;
    {
        Session game(dataDir.path.string());
        game.StartAndReachTheBoard();
        ASSERT_TRUE(game.TapOnePair());
        iconsBefore = IconsOf(game);
        BackKey::Press();
        game.host.Step();
        auto* quit = Services().popupEvent->GetPopupManager()->GetPopup<PopupConfirmQuit>();
        ASSERT_TRUE(quit->Showing());
        Button* quitButton = nullptr;
        for (Button* button : quit->Owner().GetComponentsInChildren<Button>())
            if (button->Owner().Name() == "Quit") quitButton = button;
        ASSERT_NE(quitButton, nullptr);
        game.host.Tap(UiSpaceOf(quitButton->Owner()).ScreenBounds().Center());
        EXPECT_TRUE(Application::QuitRequested());
    }
    Session game(dataDir.path.string());
    game.StartAndReachTheBoard();
    EXPECT_EQ(IconsOf(game), iconsBefore) << "no pause came between the tap and the quit";
}

}  // namespace
}  // namespace ly::game
