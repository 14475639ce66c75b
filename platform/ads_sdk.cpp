#include "platform/ads_sdk.h"

#include "platform/engine/game_object.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/scene.h"

namespace ly {

void AdsEventExecutor::ExecuteInUpdate(std::function<void()> action) { MainThread::Post(std::move(action)); }

AdsEventExecutor& AdsEventExecutor::Runner() {
    // A handle, not a pointer: tearing the engine down between runs destroys the object.
    static Handle<AdsEventExecutor> runner;
    if (!runner) {
        GameObject* host = SceneManager::PersistentScene().CreateRoot("AdsEventExecutor");
        runner = host->AddComponent<AdsEventExecutor>();
    }
    return *runner;
}

}  // namespace ly
