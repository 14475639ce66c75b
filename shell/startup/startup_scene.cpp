/*
 * Applies the settings and raises the start-up hook during Awake, then lets a routine move the bar
 * and load the next scene. Progress goes through SetPercent, which remembers the value so that the
 * next step can build on it.
 */
#include "shell/startup/startup_scene.h"

#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"

namespace ly {

namespace {
constexpr float kStepPercent = 0.02f;
constexpr int kTargetFrameRate = 60;
}  // namespace

void StartupScene::Awake() {
    Setup();
    StartRoutine(IeLoadNextScene());
}

void StartupScene::Setup() {
    Application::SetMultiTouchEnabled(false);
    Application::SetTargetFrameRate(kTargetFrameRate);
    Application::SetRunInBackground(false);
    initFunc.Raise();
    // Comes after the hook, so it overrides a logging state the hook may have set.
    Log::SetEnabled(Application::IsDebugBuild());
}

void StartupScene::SetPercent(float percent) {
    _percent = percent;
    actionSetPercent.Raise(percent);
}

Routine StartupScene::IeLoadNextScene() {
    const double t0 = Time::RealtimeSinceStartup();
    // A few frames of small steps so the bar moves before the game scene's build takes its time.
    SetPercent(kStepPercent);
    co_await NextFrame();
    SetPercent(_percent + kStepPercent);
    co_await NextFrame();
    SetPercent(_percent + kStepPercent);
    co_await NextFrame();
    SetPercent(_percent + kStepPercent);
    // Four steps of 0.02 have brought the bar to 0.08, and the wait covers the rest.
    const float p0 = _percent;
    // The frames already spent count towards the wait; a waitTime of 0 skips the loop.
    double elapsed = Time::RealtimeSinceStartup() - t0;
    while (elapsed < waitTime) {
        // At 0.25 s of 0.5 s the bar shows 0.08 + 0.92 × 0.5 = 0.54.
        SetPercent(p0 + (1.f - p0) * static_cast<float>(elapsed / waitTime));
        co_await NextFrame();
        elapsed += Time::DeltaTime();
    }
    SetPercent(1);
    SceneManager::LoadScene(nextIndex);
}

}  // namespace ly
