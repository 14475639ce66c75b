// Every shipped board fits between the buttons around it: no button, caption or badge covers a
// tile (or the tutorial's hand on one), from the smallest board to the biggest.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_session_fixture.h"
#include "platform/engine/button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite_renderer.h"

namespace ly::game {
namespace {

struct Covered {
    std::string name;
    Rect screen;
};

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every button around the board with whatever it draws: its face, caption and badges. Popups open
// over the board and are left out.
std::vector<Covered> ButtonsOnScreen() {
    std::vector<Covered> covered;
    for (const auto& root : SceneManager::ActiveScene().Roots())
        if (root->Name() != "PopupCanvas")
            for (Button* button : root->GetComponentsInChildren<Button>())
                for (RectTransform* part : button->Owner().GetComponentsInChildren<RectTransform>())
                    covered.push_back({button->Owner().Name() + "/" + part->Owner().Name(),
                                       UiSpaceOf(part->Owner()).ScreenBounds()});
    return covered;
}

Rect TileOnScreen(Camera& camera, ICellView* cell) {
    const Vector3 centre = cell->WorldPosition();
    const Vector3 low = camera.WorldToScreenPoint(centre - Vector3{0.5f, 0.5f, 0});
    const Vector3 high = camera.WorldToScreenPoint(centre + Vector3{0.5f, 0.5f, 0});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST(BoardLayoutTest, NoButtonCoversATileOfAnyShippedBoardInAnyWindowShape) {
    ForEachWindowShape([](Vector2 size) {
        Session game({}, size);
        game.StartAndReachTheBoard();
        // From the fifth level on the challenge button shows too; the special couple's offer grows
        // in over the board while it is played, so it is measured at full size.
        Services().levelIndex->SetValue(10);
        SceneManager::ActiveScene().Find("RichCouple")->GetTransform().SetLocalScale({1, 1, 1});
        LevelGenerator* generator = Services().levelGeneratorInstance->Instance();
        const int boards = static_cast<int>(generator->boardsLevelUp.size() + generator->boardsLoop.size());
        ASSERT_GT(boards, 100);
        float smallestTile = 1e9f;
        for (int index = 0; index < boards; ++index) {
            generator->GenerateBoard(index);
            game.host.StepFrames(2);
            const std::vector<Covered> buttons = ButtonsOnScreen();
            ASSERT_FALSE(buttons.empty());
            Camera& camera = *game.Board()->CellStoreView()->CameraView();
            for (ICellView* cell : game.Tiles()) {
                const Rect tile = TileOnScreen(camera, cell);
                smallestTile = std::min(smallestTile, tile.width);
                for (const Covered& button : buttons)
                    if (Overlap(tile, button.screen)) {
                        ADD_FAILURE()
                            << "board " << index + 1 << ": " << button.name << " covers the tile at "
                            << cell->WorldPosition().x << ", " << cell->WorldPosition().y;
                        break;
                    }
            }
        }
        // Fitting must not shrink the tiles beyond a finger's reach on the 720-pixel-wide screen.
        EXPECT_GE(smallestTile, 40);
    });
}

// A tap finds the tile under the finger whatever the window's shape.
TEST(BoardLayoutTest, APairIsTappedAwayInEveryWindowShape) {
    ForEachWindowShape([](Vector2 size) {
        Session game({}, size);
        game.StartAndReachTheBoard();
        const std::size_t tiles = game.Tiles().size();
        ASSERT_TRUE(game.TapOnePair());
        EXPECT_EQ(game.Tiles().size(), tiles - 2);
    });
}

// The board's picture reaches every edge of the window, on tall and on wide screens.
TEST(BoardLayoutTest, TheBackgroundCoversTheWholeWindowInEveryWindowShape) {
    ForEachWindowShape([](Vector2 size) {
        Session game({}, size);
        game.StartAndReachTheBoard();
        Camera& camera = *game.Board()->CellStoreView()->CameraView();
        const Rect picture =
            SceneManager::ActiveScene().Find("Background")->GetComponent<SpriteRenderer>()->WorldBounds();
        const Vector3 low = camera.ScreenToWorldPoint({0, 0, 0});
        const Vector3 high = camera.ScreenToWorldPoint({size.x, size.y, 0});
        EXPECT_LE(picture.x, low.x);
        EXPECT_LE(picture.y, low.y);
        EXPECT_GE(picture.x + picture.width, high.x);
        EXPECT_GE(picture.y + picture.height, high.y);
    });
}

TEST(BoardLayoutTest, TheCouplesOfferCoversNoOtherButtonNorTheHeader) {
    Session game;
    game.StartAndReachTheBoard();
    Services().levelIndex->SetValue(10);
    Services().levelGeneratorInstance->Instance()->GenerateBoard(10);
    game.host.StepFrames(2);
    SceneManager::ActiveScene().Find("RichCouple")->GetTransform().SetLocalScale({1, 1, 1});
    const Rect offer = UiSpaceOf(*SceneManager::ActiveScene().Find("RichCouple")).ScreenBounds();
    std::vector<Covered> others;
    for (const Covered& part : ButtonsOnScreen())
        if (part.name.rfind("RichCouple/", 0) != 0) others.push_back(part);
    for (const char* name : {"GoldPanel", "LevelPanel", "ChallengeBar"})
        others.push_back({name, UiSpaceOf(*SceneManager::ActiveScene().Find(name)).ScreenBounds()});
    ASSERT_GT(others.size(), 10u);
    for (const Covered& other : others) EXPECT_FALSE(Overlap(offer, other.screen)) << other.name;
}

}  // namespace
}  // namespace ly::game
