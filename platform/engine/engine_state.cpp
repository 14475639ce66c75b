/*
 * Resets the engine by one call into each subsystem and keeps no state of its own.
 */
#include "platform/engine/engine_state.h"

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/engine/application.h"
#include "platform/engine/asset.h"
#include "platform/engine/date_time.h"
#include "platform/engine/lifecycle.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/random.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/engine/ui_router.h"
#include "platform/keyboard.h"
#include "platform/touch_input.h"
#include "platform/web_request.h"

namespace ly {

void EngineState::Reset() {
    SceneManager::Reset();
    // Emptying the queues before the scenes are torn down would let teardown callbacks fill them
    // again.
    Lifecycle::ClearDestroyQueue();
    RoutineScheduler::Clear();
    MainThread::Clear();
    TouchInput::Reset();
    UiRouter::Instance().Reset();
    Keyboard::Reset();
    BackKey::Reset();
    // Must follow the scene teardown: an OnDestroy may still unsubscribe from an event that lives
    // inside an asset.
    AssetRegistry::Clear();
    WebClient::SetShared(nullptr);
    Audio::SetBackend(nullptr);
    Device::ResetFacts();
    Time::Reset();
    Application::Reset();
    DeviceClock::UseSystemClock();
    Random::Reseed();
    // Comes last, so that what the steps above log still goes through the log as it was set up.
    Log::Reset();
}

}  // namespace ly
