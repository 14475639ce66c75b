/*
 * Runs the real window host against a scene owned by the headless host, with drivers that need no
 * display or sound card. Small components count frames, move a tile or ask to quit, and the tests
 * compare those counts with the frames run and presented. The host's frame limit counts engine
 * frames, whether or not they reach the screen.
 */
#include "platform/desktop/desktop_host.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/engine.h"
#include "platform/engine/asset_files.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

class Mover : public Component {
public:
    int movingFrames = 0;

protected:
    void Update() override {
        if (movingFrames <= 0) return;
        --movingFrames;
        // Moves before the frame is drawn, so each step is visible in the same frame.
        GetTransform().SetPosition(GetTransform().Position() + Vector3{0.05f, 0, 0});
    }
};

class FrameCounter : public Component {
public:
    int frames = 0;
    // The count goes up from 0, so -1 never matches and the game does not quit by itself.
    int quitAt = -1;

protected:
    void Update() override {
        if (++frames == quitAt) Application::Quit();
    }
};

// SDL's dummy video driver opens windows with no display, OpenAL's null output plays silently.
class DesktopHostTest : public ::testing::Test {
protected:
    DesktopHostTest() {
        // Set before any Open, because SDL picks its video driver when it is initialised; the
        // final 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        counter = engine.ActiveScene().CreateRoot("counter")->AddComponent<FrameCounter>();
    }

    HeadlessHost engine;  // the scene and the teardown; the window host drives the frames
    FrameCounter* counter = nullptr;
};

TEST_F(DesktopHostTest, RunsUpToTheFrameLimitOrUntilTheGameQuits) {
    {
        DesktopHost host({.maxFrames = 4});
        ASSERT_TRUE(host.Open());
        EXPECT_EQ(Screen::Width(), 720);
        EXPECT_EQ(Screen::Height(), 1280);
        host.Run();
        EXPECT_EQ(counter->frames, 4);
    }
    counter->frames = 0;
    // Run checks for a quit after each pass, so the frame that asks for it still counts: 2 of the
    // 10 allowed.
    counter->quitAt = 2;
    DesktopHost host({.maxFrames = 10});
    ASSERT_TRUE(host.Open());
    host.Run();
    EXPECT_EQ(counter->frames, 2);
}

TEST_F(DesktopHostTest, TheWindowGetsTheGamesIconAndAMissingOneIsTold) {
    DesktopHost::Options defaults;
    SDL_Surface* icon = IMG_Load(AssetFiles::Resolve(defaults.icon).c_str());
    ASSERT_NE(icon, nullptr) << defaults.icon << ": " << IMG_GetError();
    EXPECT_EQ(icon->w, 128);
    EXPECT_EQ(icon->h, 128);
    SDL_FreeSurface(icon);
    {
        DesktopHost host(defaults);
        ASSERT_TRUE(host.Open());
        EXPECT_TRUE(host.HasIcon());
    }
    DesktopHost host({.icon = "pictures/ui/no_such_icon.png"});
    // Capture starts before Open, which is where the message is written.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(host.Open()) << "a window without its icon still plays";
    EXPECT_FALSE(host.HasIcon());
    EXPECT_NE(testing::internal::GetCapturedStderr().find(
                  "cannot load the window icon pictures/ui/no_such_icon.png"),
              std::string::npos);
}

TEST_F(DesktopHostTest, ClosingTheWindowEndsTheRunBeforeAnotherFrame) {
    DesktopHost host({.maxFrames = 10});
    ASSERT_TRUE(host.Open());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Pushed after Open, once SDL's event queue is running. The host handles events before it runs
    // the engine's frame, so the close is seen with no frame counted.
    SDL_PushEvent(&quit);
    host.Run();
    EXPECT_EQ(counter->frames, 0);
}

// A frame that would look like the one on screen is neither drawn nor presented.
TEST_F(DesktopHostTest, PresentsAFrameOnlyWhenSomethingOnScreenChanged) {
    GameObject* cameraObject = engine.ActiveScene().CreateRoot("Main Camera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->orthographicSize = 6.4f;
    GameObject* tile = engine.ActiveScene().CreateRoot("tile");
    auto* sprite = tile->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::Plain();
    sprite->size = {1, 1};
    auto* mover = tile->AddComponent<Mover>();

    DesktopHost still({.maxFrames = 30});
    ASSERT_TRUE(still.Open());
    still.Run();
    // A new host has nothing on screen, so its first frame is presented; the other 29 record the
    // same draw list and are skipped.
    EXPECT_EQ(still.PresentedFrames(), 1) << "a still scene is drawn once";

    mover->movingFrames = 10;
    counter->frames = 0;
    DesktopHost moving({.maxFrames = 30});
    ASSERT_TRUE(moving.Open());
    moving.Run();
    // The forced first frame is also the first of the 10 moves, so the total is 10 and not 11. The
    // 20 frames after the tile stops add none.
    EXPECT_EQ(moving.PresentedFrames(), 10) << "every frame in which the tile moved";

    // Twenty moves of 0.05 add up to 1, so the tile only goes from 100 to 101 and stays out of
    // view throughout; the one frame presented is the new host's first.
    tile->GetTransform().SetPosition({100, 0, 0});
    mover->movingFrames = 20;
    DesktopHost outOfSight({.maxFrames = 30});
    ASSERT_TRUE(outOfSight.Open());
    outOfSight.Run();
    EXPECT_EQ(outOfSight.PresentedFrames(), 1)
        << "a tile moving outside the camera changes nothing on screen";
}

}  // namespace
}  // namespace ly
