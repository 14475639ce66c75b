/*
 * Changes many parts of the engine's state through a headless host, destroys the host and expects
 * every checked part to be back at its start. Listener witnesses the teardown order from inside
 * its OnDestroy, and Looper leaves a routine that has to be cleared.
 */
#include "platform/engine/engine_state.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine/date_time.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

struct Counter : Asset {
    Event<> onChanged;
};

// Kept outside Listener because the component is gone by the time the test reads the result.
bool g_assetAliveOnDestroy = false;

// Reaches its asset from OnDestroy, as the game's views do when they unsubscribe.
class Listener : public Component {
public:
    // Must be set before the object becomes active, since OnEnable dereferences it.
    Counter* counter = nullptr;

protected:
    void OnEnable() override {
        _token = counter->onChanged.Subscribe([] {});
    }
    void OnDestroy() override {
        g_assetAliveOnDestroy = AssetRegistry::Find<Counter>("counter") == counter;
        counter->onChanged.Unsubscribe(_token);
    }

private:
    EventToken _token = 0;
};

class Looper : public Component {
public:
    // Never ends by itself, so a routine count of 0 after the teardown means it was removed.
    Routine IeForever() {
        for (;;) co_await NextFrame();
    }
};

TEST(EngineStateTest, ResetTearsScenesDownBeforeAssetsAndPutsEveryPartBack) {
    auto host = std::make_unique<HeadlessHost>();
    auto& counter = AssetRegistry::Create<Counter>("counter");
    GameObject* view = host->ActiveScene().CreateRoot("view");
    // On an active object AddComponent would enable the Listener at once, while counter is still
    // null. Inactive, it waits until SetActive(true) below.
    view->SetActive(false);
    view->AddComponent<Listener>()->counter = &counter;
    view->SetActive(true);
    auto* looper = host->ActiveScene().CreateRoot("looper")->AddComponent<Looper>();
    looper->StartRoutine(looper->IeForever());
    // A handle reads empty once its object is destroyed, where the raw pointer would dangle.
    Handle<GameObject> viewHandle(view);

    DeviceClock::SetUtcNow(DateTime(2001, 2, 3, 4, 5, 6, DateTimeKind::Utc));
    const bool defaultEnabled = Log::Enabled();
    // Flips whatever the default is, so the later comparison proves a reset for either default.
    Log::SetEnabled(!defaultEnabled);
    int lines = 0;
    Log::AddSink([&](const LogLine&) { ++lines; });
    Time::SetTimeScale(3);
    host->StepFrames(3);
    // Cleared just before the teardown, so a true value can only come from an OnDestroy that runs
    // in host.reset().
    g_assetAliveOnDestroy = false;
    host.reset();

    EXPECT_TRUE(g_assetAliveOnDestroy) << "scene objects go while the assets they use still exist";
    EXPECT_FALSE(viewHandle);
    EXPECT_TRUE(SceneManager::ActiveScene().Roots().empty());
    EXPECT_EQ(AssetRegistry::Find<Counter>("counter"), nullptr);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Log::Enabled(), defaultEnabled);
    EXPECT_GT(DateTime::UtcNow().Year(), 2020) << "the system clock again";
    // Logging must be on here, or a sink that survived would stay silent and the check would prove
    // nothing.
    Log::SetEnabled(true);
    Log::Info("after the reset");
    Log::Reset();
    EXPECT_EQ(lines, 0) << "the sink went with the reset";
}

}  // namespace
}  // namespace ly
