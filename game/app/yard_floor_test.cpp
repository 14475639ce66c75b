// The pet yard drawn as the window draws it: its floor fills the yard's view in every window
// shape, so nothing of the board's screen behind it shows at the sides or above the sky.

#include <gtest/gtest.h>

#include <cstdlib>

#include "game/game_session_fixture.h"
#include "game/yard/pet_yard.h"
#include "pets/yard/pet_area_view.h"
#include "platform/desktop/software_frame.h"

namespace ly::game {
namespace {

bool Same(SDL_Color a, SDL_Color b) {
    return std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6;
}

TEST(YardFloorTest, TheFloorFillsTheYardsViewInEveryWindowShape) {
    ForEachWindowShape([&](Vector2 size) {
        Session game({}, size);
        game.StartAndReachTheBoard();
        Scene& scene = SceneManager::ActiveScene();
        scene.Find("PetYardScreen")->GetComponent<PetYardScreen>()->Show();
        game.host.StepSeconds(1.5);  // the yard opens
        auto* area = scene.Find("PetYard")->GetComponent<PetAreaView>();
        const Rect floor = area->floorView->WorldBounds();
        const Vector3 low = area->cam->ViewportToWorldPoint({0, 0, 0});
        const Vector3 high = area->cam->ViewportToWorldPoint({1, 1, 0});
        constexpr float kSlack = 1e-3f;
        EXPECT_LE(floor.x, low.x + kSlack);
        EXPECT_GE(floor.x + floor.width, high.x - kSlack);
        EXPECT_LE(floor.y, low.y + kSlack) << "the floor reaches the view's bottom";
        EXPECT_GE(floor.y + floor.height, high.y - kSlack) << "the floor reaches the view's top";

        const int width = int(size.x) / 2, height = int(size.y) / 2;
        SoftwareFrame frame{width, height};
        ASSERT_TRUE(frame.Valid());
        frame.Render();
        // The floor's sky and stripes run across: each edge column matches the floor a little inside,
        // down to the button bar (180 canvas units high, half that in this frame).
        constexpr int kInside = 8;
        for (int y = 0; y < height - 90; y += 20) {
            EXPECT_TRUE(Same(frame.Pixel(0, y), frame.Pixel(kInside, y))) << "left edge, row " << y;
            EXPECT_TRUE(Same(frame.Pixel(width - 1, y), frame.Pixel(width - 1 - kInside, y)))
                << "right edge, row " << y;
        }
    });
}

}  // namespace
}  // namespace ly::game
