// The game as a player meets it, headless: the loading scene hands over to the game scene, a level
// is played pair by pair with taps on the screen, and the result popup leads to the next level.

#include <gtest/gtest.h>

#include "connect/levels/level_generator.h"
#include "connect/levels/popup_game_result.h"
#include "foundation/popup/popup_manager.h"
#include "game/game_services.h"
#include "game/game_setup.h"
#include "platform/headless/headless_host.h"

namespace ly::game {
namespace {

class GamePlayTest : public ::testing::Test {
protected:
    void StartAndReachTheBoard() {
        Random::Seed(11);
        StartGame();
        ASSERT_TRUE(host.StepUntil([] { return SceneManager::ActiveScene().Name() == "Game"; }, 600));
        host.StepSeconds(1.5);  // the board fades in
        ASSERT_NE(Board(), nullptr);
    }
    IBoardView* Board() {
        LevelGenerator* generator = Services().levelGeneratorInstance->Instance();
        return generator ? generator->BoardViewInstance() : nullptr;
    }
    Vector2 ScreenPointOf(ICellView* cell) {
        Vector3 screen = Board()->CellStoreView()->CameraView()->WorldToScreenPoint(cell->WorldPosition());
        return {screen.x, screen.y};
    }
    // Taps the first linkable pair the board knows of; false when there is none.
    bool TapOnePair() {
        CouplePick pick = Board()->GetCoupleCells();
        if (!pick.found) return false;
        host.Tap(ScreenPointOf(pick.cell1));
        host.Tap(ScreenPointOf(pick.cell2));
        host.StepSeconds(0.4);  // fades and reshuffles settle
        return true;
    }
    PopupGameResult* ResultPopup() {
        return Services().popupEvent->GetPopupManager()->GetPopup<PopupGameResult>();
    }

    // Assets outlive the scenes, as in the game: cleared only after the host has torn them down.
    struct ClearAssets {
        ~ClearAssets() { AssetRegistry::Clear(); }
    } clearAssets;
    HeadlessHost host;
};

TEST_F(GamePlayTest, APairTappedOnScreenGoesAndPaysItsCoinsIntoTheGold) {
    StartAndReachTheBoard();
    const size_t before = Board()->CellStoreView()->ShowingCells().size();
    ASSERT_TRUE(TapOnePair());
    EXPECT_EQ(Board()->CellStoreView()->ShowingCells().size(), before - 2);
    host.StepSeconds(2);  // the coins reach the counter
    const double gold = Services().gold->Value();
    EXPECT_TRUE(gold == 10 || gold == 20 || gold == 30) << gold;
    EXPECT_EQ(Services().goldInGame->Value(), gold);
}

TEST_F(GamePlayTest, ClearingTheFirstLevelOpensTheResultAndNextPlacesLevelTwo) {
    StartAndReachTheBoard();
    int pairs = 0;
    while (!Board()->CellStoreView()->ShowingCells().empty() && pairs < 200) {
        ASSERT_TRUE(TapOnePair()) << "a board in play always has a linkable pair";
        ++pairs;
    }
    EXPECT_GT(pairs, 0);
    ASSERT_TRUE(host.StepUntil([this] { return ResultPopup()->Showing(); }, 300));
    host.StepSeconds(2);
    EXPECT_EQ(ResultPopup()->doubleBonusView->Text(), "+" + std::to_string(static_cast<int>(Services().goldInGame->Value())));

    ResultPopup()->ClickNext();
    EXPECT_FALSE(ResultPopup()->Showing());
    EXPECT_EQ(Services().levelIndex->Value(), 1);
    host.StepSeconds(1);
    EXPECT_FALSE(Board()->CellStoreView()->ShowingCells().empty());
    EXPECT_EQ(Services().goldInGame->Value(), 0) << "a new board starts its own count";
}

}  // namespace
}  // namespace ly::game
