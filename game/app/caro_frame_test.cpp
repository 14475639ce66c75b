// Five-in-a-row drawn as the window draws it: a band of the frame's colour runs round the outer
// squares, corners included, so the board's edge reads as an edge in every window shape.

#include <gtest/gtest.h>

#include <cstdlib>

#include "connect/controller/game_controller.h"
#include "game/game_session_fixture.h"
#include "minigames/fiveinarow/caro_game_view.h"
#include "platform/desktop/software_frame.h"

namespace ly::game {
namespace {

bool FrameColoured(SDL_Color c) {
    return std::abs(c.r - 0x8b) <= 8 && std::abs(c.g - 0x5e) <= 8 && std::abs(c.b - 0x3c) <= 8;
}

TEST(CaroFrameTest, TheFrameShowsRoundTheOuterSquaresCornersIncluded) {
    ForEachWindowShape([](Vector2 size) {
        Session game({}, size);
        game.StartAndReachTheBoard();
        game.TapObject("MiniGames");
        game.TapObject("PlayFiveInARow");
        game.TapObject("TutorialPlay");
        GameController* controller =
            AssetRegistry::Find<GameControllerInstance>("GameControllerInstance")->Instance();
        auto* view =
            controller->CurrentMiniGame()->SceneObject().GetComponentInChildren<Caro::GameView::GameView>();
        ASSERT_NE(view, nullptr);
        SoftwareFrame frame{int(size.x), int(size.y)};
        ASSERT_TRUE(frame.Valid());
        frame.Render();

        // A tenth of a square beyond the outer squares' edges (which lie half a square from the
        // outer cells' centres): at each corner and at the middle of each side.
        Camera& camera = *view->cameraView->GetCamera();
        const float n = float(view->gridSize), low = -0.6f, high = n - 0.4f, middle = (n - 1) / 2;
        const Vector2 around[] = {{low, low},    {low, high},    {high, low},   {high, high},
                                  {low, middle}, {high, middle}, {middle, low}, {middle, high}};
        for (Vector2 point : around) {
            const Vector3 screen =
                camera.WorldToScreenPoint(view->GetTransform().TransformPoint({point.x, point.y, 0}));
            EXPECT_TRUE(FrameColoured(frame.Pixel(int(screen.x), int(size.y - 1 - screen.y))))
                << "at " << point.x << ", " << point.y << " of the board";
        }
    });
}

}  // namespace
}  // namespace ly::game
