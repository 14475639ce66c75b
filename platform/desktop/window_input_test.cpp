/*
 * Feeds hand-made SDL events to WindowInput and checks what the engine then reports. The fixture
 * runs a HeadlessHost, sets a mapping and records finger downs and ups. Handle only queues pointer
 * events, so the tests call host.Step before looking at them, while submitted text and pauses show
 * at once. The first test uses no host, since it checks the ScreenMapping arithmetic alone.
 */
#include "platform/desktop/window_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_host.h"
#include "platform/keyboard.h"
#include "platform/touch_input.h"

namespace ly {
namespace {

TEST(ScreenMappingTest, LetterboxesTheScreenAndMapsPointsBack) {
    struct Case {
        int outW, outH, winW, winH;
        SDL_Rect viewport;
        Vector2 window, screen;  // a window point and the screen point it lands on
    };
    // In the third row the scale is 1000 / 1280, so the width is 720 * 0.78125 = 562.5, rounded to
    // 563, and the left bar is (1000 - 563) / 2 = 218 in whole pixels. In the fourth, 2000 - 1280
    // = 720 is left over, half of it above. Window y runs down and screen y runs up, so the top of
    // the viewport lands on 1280.
    const Case cases[] = {
        {720, 1280, 720, 1280, {0, 0, 720, 1280}, {0, 0}, {0, 1280}},
        {1440, 2560, 720, 1280, {0, 0, 1440, 2560}, {360, 640}, {360, 640}},   // twice the density
        {1000, 1000, 1000, 1000, {218, 0, 563, 1000}, {500, 1000}, {360, 0}},  // bars left and right
        {720, 2000, 720, 2000, {0, 360, 720, 1280}, {720, 360}, {720, 1280}},  // bars above and below
    };
    for (const Case& c : cases) {
        ScreenMapping m = ScreenMapping::Fit(c.outW, c.outH, c.winW, c.winH, 720, 1280);
        EXPECT_EQ(m.viewport.x, c.viewport.x) << c.outW << "x" << c.outH;
        EXPECT_EQ(m.viewport.y, c.viewport.y) << c.outW << "x" << c.outH;
        EXPECT_EQ(m.viewport.w, c.viewport.w) << c.outW << "x" << c.outH;
        EXPECT_EQ(m.viewport.h, c.viewport.h) << c.outW << "x" << c.outH;
        Vector2 s = m.WindowToScreen(c.window.x, c.window.y);
        // A tolerance of 1 covers the rounded viewport: (500 - 218) / 563 * 720 is about 360.6,
        // not 360.
        EXPECT_NEAR(s.x, c.screen.x, 1) << c.outW << "x" << c.outH;
        EXPECT_NEAR(s.y, c.screen.y, 1) << c.outW << "x" << c.outH;
    }
}

class PauseProbe : public Component {
public:
    // Keeps each pause message in order, so a test sees repeats as well as the final state.
    std::vector<bool> pauses;

protected:
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// A 720x1280 screen shown in a 360x640 window at twice its density (720x1280 output pixels).
class WindowInputTest : public ::testing::Test {
protected:
    WindowInputTest() {
        input.SetMapping(ScreenMapping::Fit(720, 1280, 360, 640, 720, 1280), 360, 640);
        TouchInput::OnFingerDown().Subscribe([this](const Finger& f) { downs.push_back(f); });
        TouchInput::OnFingerUp().Subscribe([this](const Finger& f) { ups.push_back(f); });
    }

    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            // In order: type, timestamp, window id, which, state, x, y and the relative motion.
            e.motion = {type, 0, 0, which, 0, x, y, 0, 0};
        } else {
            e.button.type = type;
            e.button.which = which;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // x and y are fractions of the window from its top-left, not pixels.
    static SDL_Event Touch(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.tfinger.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.key.type = SDL_KEYDOWN;
        e.key.repeat = repeat;
        e.key.keysym.sym = code;
        return e;
    }
    static SDL_Event WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.window.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    HeadlessHost host;
    WindowInput input;
    std::vector<Finger> downs, ups;
};

TEST_F(WindowInputTest, LeftMouseIsFingerZeroAtTheScreenPoint) {
    input.Handle(Mouse(SDL_MOUSEMOTION, 10, 10));  // no button: no finger
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 90, 160, SDL_BUTTON_RIGHT));
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 90, 160, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));  // a touch's echo
    host.Step();
    EXPECT_TRUE(downs.empty());

    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 90, 160));
    host.Step();
    input.Handle(Mouse(SDL_MOUSEMOTION, 180, 320));
    host.Step();
    ASSERT_EQ(TouchInput::Fingers().size(), 1u);
    // Window (180, 320) is output (360, 640); counted from the bottom, y is 1280 - 640 = 640.
    EXPECT_FLOAT_EQ(TouchInput::Fingers()[0].screenPosition.x, 360);
    EXPECT_FLOAT_EQ(TouchInput::Fingers()[0].screenPosition.y, 640);
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 180, 320));
    host.Step();
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].index, 0);
    EXPECT_FLOAT_EQ(downs[0].screenPosition.x, 180);  // window 90 -> output 180 -> screen 180
    EXPECT_FLOAT_EQ(downs[0].screenPosition.y, 960);  // 320 output pixels from the top
    ASSERT_EQ(ups.size(), 1u);
    // The finger was lifted at x 360, but its start stays where it went down.
    EXPECT_FLOAT_EQ(ups[0].startScreenPosition.x, 180);
}

TEST_F(WindowInputTest, TouchesTakeTheLowestFreeFingers) {
    // The mouse holds finger 0 through the whole test, so touches start at 1.
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    input.Handle(Touch(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    input.Handle(Touch(SDL_FINGERDOWN, 78, 0.25f, 1));
    host.Step();
    ASSERT_EQ(downs.size(), 3u);
    EXPECT_EQ(downs[1].index, 1);
    EXPECT_FLOAT_EQ(downs[1].screenPosition.x, 360);
    EXPECT_FLOAT_EQ(downs[1].screenPosition.y, 640);
    EXPECT_EQ(downs[2].index, 2);
    // Touch y 1 is the bottom edge of the window, which is 0 on the screen.
    EXPECT_FLOAT_EQ(downs[2].screenPosition.y, 0);

    // Release and new press fall within one step: number 1 is free as soon as Handle has seen the
    // release, and both events are still reported.
    input.Handle(Touch(SDL_FINGERUP, 77, 0.5f, 0.5f));
    input.Handle(Touch(SDL_FINGERDOWN, 79, 0.1f, 0.1f));  // finger 1 is free again
    host.Step();
    ASSERT_EQ(downs.size(), 4u);
    EXPECT_EQ(downs[3].index, 1);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].index, 1);
}

TEST_F(WindowInputTest, EscapeIsTheBackKeyUnlessTheKeyboardIsOpen) {
    input.Handle(Key(SDLK_ESCAPE));
    host.Step();
    EXPECT_TRUE(BackKey::WasPressedThisFrame());
    // A press lasts for one step, so the next step clears it.
    host.Step();
    EXPECT_FALSE(BackKey::WasPressedThisFrame());
    input.Handle(Key(SDLK_ESCAPE, 1));  // held down: no new press
    host.Step();
    EXPECT_FALSE(BackKey::WasPressedThisFrame());

    bool canceled = false;
    std::string done;
    KeyboardCallbacks callbacks;
    callbacks.onDone = [&](const std::string& t) { done = t; };
    callbacks.onCanceled = [&] { canceled = true; };
    Keyboard::Open("ab", {}, callbacks);
    SDL_Event text{};
    text.text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "cd");
    input.Handle(text);
    input.Handle(Key(SDLK_BACKSPACE));
    input.Handle(Key(SDLK_RETURN));
    // "ab" plus "cd" makes "abcd", Backspace leaves "abc", and Return submits it, as the default
    // options are not multi-line. onDone has run without a step.
    EXPECT_EQ(done, "abc");
    Keyboard::Open("x", {}, callbacks);
    // The same key now reaches the keyboard's cancel and must not count as back as well.
    input.Handle(Key(SDLK_ESCAPE));
    host.Step();
    EXPECT_TRUE(canceled);
    EXPECT_FALSE(BackKey::WasPressedThisFrame());
}

TEST_F(WindowInputTest, MinimisingOrLosingFocusPausesAndLiftsHeldFingers) {
    auto* probe = host.ActiveScene().CreateRoot("probe")->AddComponent<PauseProbe>();
    host.Step();
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 90, 160));
    host.Step();
    input.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    input.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));  // already paused: not delivered twice
    // Checked with no step between, as the pause reaches components straight from Handle.
    EXPECT_EQ(probe->pauses, std::vector<bool>{true});
    input.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    input.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    host.Step();
    // No button release was sent: this up comes from LiftAll, and the second window event found
    // nothing more to lift.
    EXPECT_EQ(ups.size(), 1u);
    EXPECT_TRUE(TouchInput::Fingers().empty());

    EXPECT_FALSE(input.CloseRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.Handle(quit);
    EXPECT_TRUE(input.CloseRequested());
}

}  // namespace
}  // namespace ly
