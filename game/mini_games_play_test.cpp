// The mini-games as a player meets them, headless: each opened from its button over the board,
// played, and closed back to the board with its tiles and controls as they were.

#include <gtest/gtest.h>

#include "connect/controller/game_controller.h"
#include "game/game_session_fixture.h"
#include "minigames/merge2048/merge2048_mini_game.h"
#include "platform/keyboard.h"

namespace ly::game {
namespace {

GameObject* FindByName(GameObject& root, const std::string& name) {
    if (root.Name() == name && root.ActiveInHierarchy()) return &root;
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        if (GameObject* found = FindByName(*root.GetChild(i), name)) return found;
    return nullptr;
}

GameObject* Find(const std::string& name) {
    for (const auto& root : SceneManager::ActiveScene().Roots())
        if (GameObject* found = FindByName(*root, name)) return found;
    return nullptr;
}

struct MiniGameSession : Session {
    void TapObject(const std::string& name) {
        GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        host.Tap(UiSpaceOf(*object).ScreenBounds().Center());
        host.StepSeconds(0.5);
    }
    GameController* Controller() {
        return AssetRegistry::Find<GameControllerInstance>("GameControllerInstance")->Instance();
    }
};

TEST(MiniGamesPlayTest, TwentyFortyEightOpensOverThePausedBoardAndClosesBackToIt) {
    MiniGameSession game;
    game.StartAndReachTheBoard();
    const std::size_t tiles = game.Tiles().size();
    ASSERT_GT(tiles, 0u);

    game.TapObject("Play2048");
    auto* merge = dynamic_cast<Merge2048MiniGame*>(game.Controller()->CurrentMiniGame());
    ASSERT_NE(merge, nullptr);
    EXPECT_TRUE(game.Tiles().empty()) << "the board's tiles are hidden";
    EXPECT_EQ(Find("Play2048"), nullptr) << "the main game's buttons are hidden";
    EXPECT_EQ(Find("HelpHint"), nullptr) << "and so are the help buttons";
    game.TapObject("MenuNewGame");  // the menu over the new board

    const double gold = Services().gold->Value();
    for (int i = 0; i < 40; ++i) {
        for (Vector2Int dir : {Vector2Int{-1, 0}, {0, -1}}) {
            ArrowKeys::Press(dir);
            game.host.StepSeconds(0.3);
        }
    }
    game.host.StepSeconds(2);
    EXPECT_GT(Services().gold->Value(), gold) << "merges paid gold";

    game.TapObject("Back");
    EXPECT_EQ(game.Controller()->CurrentMiniGame(), nullptr);
    game.host.StepSeconds(1);
    EXPECT_EQ(game.Tiles().size(), tiles);
    EXPECT_NE(Find("Play2048"), nullptr);
    EXPECT_NE(Find("HelpHint"), nullptr);
}

}  // namespace
}  // namespace ly::game
