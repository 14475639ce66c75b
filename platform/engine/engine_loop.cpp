/*
 * Runs the engine's subsystems in a fixed order for each frame and passes pause changes on to the
 * components.
 */
#include "platform/engine/engine_loop.h"

#include "platform/engine/application.h"
#include "platform/engine/lifecycle.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/touch_input.h"
#include "platform/web_request.h"

namespace ly {

void EngineLoop::RunFrame(float unscaledDeltaSeconds) {
    Time::BeginFrame(unscaledDeltaSeconds);
    MainThread::Drain();
    WebClient::PollShared();
    TouchInput::Dispatch(unscaledDeltaSeconds);
    // Taken after callbacks, web replies and input, so that objects they activate can start in
    // this frame.
    auto components = Lifecycle::ActiveComponents();
    Lifecycle::StartPending(components);
    Lifecycle::UpdateAll(components);
    RoutineScheduler::Step();
    // Asks for the list again, because Start, Update and routines may have changed which
    // components are active.
    Lifecycle::LateUpdateAll(Lifecycle::ActiveComponents());
    Lifecycle::FlushDestroyQueue();
    SceneManager::ProcessPendingLoad();
}

void EngineLoop::SetPaused(bool paused) {
    // A repeated call with the same state stops here, so components hear only real changes.
    if (Application::IsPaused() == paused) return;
    Application::SetPaused(paused);
    Lifecycle::DeliverPause(paused);
}

}  // namespace ly
