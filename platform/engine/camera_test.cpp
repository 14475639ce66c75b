/*
 * Checks the camera conversions on a headless host against values worked out by hand and by
 * converting there and back. A second test sends a screen ray at a plane in front of the camera
 * and at one behind it.
 */
#include "platform/engine/camera.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_host.h"

namespace ly {
namespace {

TEST(CameraTest, ConversionsRoundTripAndMapTheViewportToTheScreen) {
    HeadlessHost host({.screenWidth = 720, .screenHeight = 1280, .dataDir = {}});
    auto* go = host.ActiveScene().CreateRoot("Main Camera");
    go->GetTransform().SetPosition({3, -2, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = 8;
    EXPECT_FLOAT_EQ(cam->Aspect(), 720.f / 1280.f);
    EXPECT_EQ(Camera::Main(), cam);

    // The point shares the camera's x and y, so it lands at viewport 0.5, 0.5: half of 720 and
    // half of 1280.
    Vector3 centre = cam->WorldToScreenPoint({3, -2, 0});
    EXPECT_FLOAT_EQ(centre.x, 360);
    EXPECT_FLOAT_EQ(centre.y, 640);
    Vector3 top = cam->WorldToViewportPoint({3, 6, 0});
    EXPECT_FLOAT_EQ(top.y, 1);

    for (Vector3 world : {Vector3{0, 0, 0}, Vector3{-4.5f, 7.25f, 0}, Vector3{10, -20, 0}}) {
        Vector3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(world));
        EXPECT_NEAR(back.x, world.x, 1e-4);
        EXPECT_NEAR(back.y, world.y, 1e-4);
    }

    cam->rect = {0.5f, 0, 0.5f, 0.5f};  // bottom-right quarter
    // The centre is now (0.5 + 0.5 * 0.5) * 720 = 540 across and 0.5 * 0.5 * 1280 = 320 up.
    Vector3 quarter = cam->WorldToScreenPoint({3, -2, 0});
    EXPECT_FLOAT_EQ(quarter.x, 540);
    EXPECT_FLOAT_EQ(quarter.y, 320);
}

TEST(CameraTest, ScreenRaysHitABoardPlaneUnderThePoint) {
    HeadlessHost host;
    auto* cam = host.ActiveScene().CreateRoot("cam")->AddComponent<Camera>();
    cam->GetTransform().SetPosition({0, 0, -10});
    cam->orthographicSize = 5;
    Vector3 target{1.5f, -2.5f, 0};
    Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint(target).XY());
    Plane board({0, 0, -1}, {0, 0, 0});
    float enter = 0;
    ASSERT_TRUE(board.Raycast(ray, enter));
    Vector3 hit = ray.GetPoint(enter);
    EXPECT_NEAR(hit.x, 1.5f, 1e-4);
    EXPECT_NEAR(hit.y, -2.5f, 1e-4);
    // The ray starts at the camera's z of -10 and the board lies at 0.
    EXPECT_NEAR(enter, 10, 1e-4);

    // This plane is at z -20, behind the ray's start.
    Plane behind({0, 0, -1}, {0, 0, -20});
    EXPECT_FALSE(behind.Raycast(ray, enter));
}

}  // namespace
}  // namespace ly
