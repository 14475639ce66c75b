/*
 * Steps a headless host through frames of chosen length and checks the debug components by their
 * log lines, label text and active flags. No real time passes, so frame rates and the length of a
 * slow run are exact.
 */
#include "shell/debug/debug_manager.h"

#include <gtest/gtest.h>

#include "platform/engine/label.h"
#include "platform/engine/log.h"
#include "platform/headless/headless_host.h"
#include "shell/debug/debug_canvas.h"
#include "shell/debug/fps_view.h"

namespace ly {
namespace {

// A power of two has an exact float reciprocal, so the logged rate reads 16 with no decimals.
constexpr float kSlow = 1.f / 16;  // 16 fps, under the 30 fps floor
constexpr float kFine = 1.f / 60;

TEST(DebugManagerTest, LogsEachSlowFrameAndRaisesAnErrorAfterFiveInARow) {
    HeadlessHost host;
    host.ActiveScene().CreateRoot("debug")->AddComponent<DebugManager>()->minFps = 30;
    LogCapture log;

    // The error needs a count above 4, so four slow frames stay silent, and the fine frame sets
    // the count back to 0 before the next four.
    host.StepFrames(4, kSlow);
    host.Step(kFine);  // breaks the run
    host.StepFrames(4, kSlow);
    EXPECT_EQ(log.Count("Detected Low Fps:16;"), 8);
    EXPECT_FALSE(log.ContainsText("Try Fixing!"));

    host.Step(kSlow);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Try Fixing!"));
    // The run starts over after the error.
    log.Clear();
    host.StepFrames(4, kSlow);
    EXPECT_FALSE(log.ContainsText("Try Fixing!"));
    host.Step(kSlow);
    EXPECT_EQ(log.Count("Try Fixing!"), 1);
}

TEST(FPSViewTest, LabelShowsTheSmoothedRateRounded) {
    HeadlessHost host;
    auto* object = host.ActiveScene().CreateRoot("fps");
    auto* label = object->AddComponent<Label>();
    auto* view = object->AddComponent<FPSView>();
    view->text = label;

    host.Step(1.f / 30);  // 60 + (30 - 60) × 0.1
    EXPECT_FLOAT_EQ(view->AverageFPS(), 57);
    EXPECT_EQ(label->Text(), "57");
    host.Step(1.f / 30);  // 57 - 2.7
    // The average is now 54.3, which rounds to 54.
    EXPECT_EQ(label->Text(), "54");
}

TEST(DebugCanvasTest, HidesItsViewOnEveryActivation) {
    HeadlessHost host;
    auto* canvasObject = host.ActiveScene().CreateRoot("debugCanvas");
    auto* view = canvasObject->CreateChild("view");
    auto* canvas = canvasObject->AddComponent<DebugCanvas>();
    canvas->view = view;
    // The view was assigned after the component was added, so a fresh activation is needed for
    // OnEnable to find it.
    canvasObject->SetActive(false);
    canvasObject->SetActive(true);
    EXPECT_FALSE(view->ActiveSelf());

    canvas->Show();
    EXPECT_TRUE(view->ActiveSelf());
    canvasObject->SetActive(false);
    canvasObject->SetActive(true);
    EXPECT_FALSE(view->ActiveSelf());
}

}  // namespace
}  // namespace ly
