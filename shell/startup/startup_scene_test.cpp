/*
 * Loads small scenes on a headless host and steps it frame by frame to check the loading scene's
 * settings, progress and hand-over, the delays of AutoInit, and the survival of a kept object.
 * Scenes are registered under an index as build functions, so loading one creates its objects and
 * runs their creation hooks.
 */
#include "shell/startup/startup_scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/headless/headless_host.h"
#include "shell/startup/auto_init.h"
#include "shell/startup/dont_destroy_on_load_object_store.h"

namespace ly {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

constexpr float kStep = 1.f / 64;  // exact in binary, so elapsed sums have no rounding

// Registers both scenes and records what the start-up component reports. The callbacks hold this
// object's address, so it must stay in place for as long as they can be called.
struct LoadingScene {
    std::vector<float> percents;
    int initCalls = 0;

    explicit LoadingScene(float waitTime) {
        SceneManager::Register(0, "Loading", [this, waitTime](Scene& scene) {
            auto startup = GameObject::Create("startup");
            auto* component = startup->AddComponent<StartupScene>();
            component->nextIndex = 1;
            component->waitTime = waitTime;
            component->initFunc.Subscribe([this] { ++initCalls; });
            component->actionSetPercent.Subscribe([this](float p) { percents.push_back(p); });
            // Added after the hooks are bound, since Awake already raises initFunc and the first
            // percent.
            scene.AddRoot(std::move(startup));
        });
        SceneManager::Register(1, "Game", [](Scene& scene) { scene.CreateRoot("board"); });
    }
};

TEST(StartupSceneTest, FixesSettingsThenLoadsTheGameOnTheFourthFrameWhenNotWaiting) {
    HeadlessHost host;
    // These three settings start at the opposite of what Setup has to leave, so a missing call
    // would show.
    Application::SetMultiTouchEnabled(true);
    Application::SetRunInBackground(true);
    Log::SetEnabled(!Application::IsDebugBuild());
    LoadingScene loading(0);

    SceneManager::LoadSceneNow(0);  // the first frame builds the loading scene
    EXPECT_FALSE(Application::MultiTouchEnabled());
    EXPECT_FALSE(Application::RunInBackground());
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Log::Enabled(), Application::IsDebugBuild());
    EXPECT_EQ(loading.initCalls, 1);

    // The routine waits three frames before it can load, so after two the loading scene is still
    // there.
    host.StepFrames(2);
    EXPECT_EQ(host.ActiveScene().Name(), "Loading");
    // The third wait ends here. With no waitTime the loop is skipped, so the last small step, the
    // final 1 and the load share this frame.
    host.Step();
    EXPECT_EQ(host.ActiveScene().Name(), "Game");
    EXPECT_THAT(loading.percents, ElementsAre(FloatNear(0.02f, 1e-6), FloatNear(0.04f, 1e-6),
                                              FloatNear(0.06f, 1e-6), FloatNear(0.08f, 1e-6), 1.f));
    // Logging is a process-wide setting, so it is turned back on for the tests that follow.
    Log::SetEnabled(true);
}

TEST(StartupSceneTest, ProgressRisesLinearlyFromTheLastStepUntilTheWaitIsOver) {
    HeadlessHost host;
    LoadingScene loading(0.5f);
    SceneManager::LoadSceneNow(0);

    // Three step frames, then elapsed = 3/64 s and rising by 1/64 s a frame: 0.5 s is reached 29
    // frames later.
    host.StepFrames(31, kStep);
    // After 31 frames elapsed is 31/64 s, one frame short of 0.5 s.
    EXPECT_EQ(host.ActiveScene().Name(), "Loading");
    ASSERT_GE(loading.percents.size(), 6u);
    // The four small steps fill indices 0 to 3, so the wait starts at index 4: 0.08 + 0.92 ×
    // 0.09375 = 0.16625, then 0.08 + 0.92 × 0.125 = 0.195.
    EXPECT_NEAR(loading.percents[4], 0.08f + 0.92f * (3.f / 64) / 0.5f, 1e-5);
    EXPECT_NEAR(loading.percents[5], 0.08f + 0.92f * (4.f / 64) / 0.5f, 1e-5);
    for (std::size_t i = 1; i < loading.percents.size(); ++i)
        EXPECT_GT(loading.percents[i], loading.percents[i - 1]);
    EXPECT_LT(loading.percents.back(), 1.f);

    // Elapsed reaches 32/64 = 0.5 s exactly, and the strict comparison in the loop ends the wait.
    host.Step(kStep);
    EXPECT_EQ(host.ActiveScene().Name(), "Game");
    EXPECT_EQ(loading.percents.back(), 1.f);
}

TEST(AutoInitTest, FiresAfterTheDelayInSecondsThenInFrames) {
    // The two delays add up: 0.1 s takes 7 frames, and two more make 9. A negative frame count
    // acts like none.
    struct Case {
        float delayTime;
        int delayFrame;
        int firesAtStep;  // 0: during creation
    };
    // Seconds(0.1) at 1/64 s a frame resumes on the 7th frame (7/64 ≥ 0.1).
    for (const Case& c : {Case{0, 0, 0}, Case{0, -3, 0}, Case{0, 2, 2}, Case{0.1f, 0, 7}, Case{0.1f, 2, 9}}) {
        SCOPED_TRACE(testing::Message() << "delayTime " << c.delayTime << ", delayFrame " << c.delayFrame);
        HeadlessHost host;
        int fired = 0;
        // Starts at -1 to tell a hook that has not fired from one that fired during creation,
        // which records 0.
        int firedAtStep = -1;
        auto object = GameObject::Create("init");
        auto* init = object->AddComponent<AutoInit>();
        init->delayTime = c.delayTime;
        init->delayFrame = c.delayFrame;
        int step = 0;
        init->initEvent.Subscribe([&] {
            ++fired;
            firedAtStep = step;
        });
        host.ActiveScene().AddRoot(std::move(object));
        // Twelve steps run past the latest case, at 9, so a second firing would show in the count.
        for (step = 1; step <= 12; ++step) host.Step(kStep);
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(firedAtStep, c.firesAtStep);
    }
}

TEST(DontDestroyOnLoadObjectStoreTest, KeepsItsObjectAcrossSceneLoads) {
    HeadlessHost host;
    SceneManager::Register(0, "Loading", [](Scene& scene) {
        scene.CreateRoot("spinner");
        scene.CreateRoot("services")->AddComponent<DontDestroyOnLoadObjectStore>();
    });
    SceneManager::Register(1, "Game", [](Scene& scene) { scene.CreateRoot("board"); });
    SceneManager::LoadSceneNow(0);
    // Awake has already moved this object out of the loading scene, so it is looked up in the
    // persistent one.
    Handle<GameObject> services(SceneManager::PersistentScene().Find("services"));
    // A handle tests false once its object is gone, so it can still be asked after the load, when
    // a plain pointer would dangle.
    Handle<GameObject> spinner(host.ActiveScene().Find("spinner"));

    SceneManager::LoadScene(1);
    host.Step();
    EXPECT_EQ(host.ActiveScene().Name(), "Game");
    EXPECT_FALSE(spinner);
    ASSERT_TRUE(services);
    // Surviving is not enough: the object must also still be active after the load.
    EXPECT_TRUE(services->ActiveInHierarchy());
}

}  // namespace
}  // namespace ly
