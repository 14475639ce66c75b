/*
 * Runs the engine through a headless host and checks what becomes visible before and after a frame
 * step. The cases cover scene loads with a surviving object, template copies, work posted from
 * another thread, and finger events. Each test makes its own HeadlessHost first and then calls
 * Step() to let queued loads, work or touches take effect. The checks placed before a step matter
 * as much as those after it, since they prove that the effect was deferred.
 */
#include "platform/engine/scene.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/engine.h"
#include "platform/headless/headless_host.h"
#include "platform/touch_input.h"

namespace ly {
namespace {

// Records in Awake whether value was already 42, which tells apart a copy configured before Awake
// from one configured after it.
struct Marker : Component {
    int value = 0;
    bool awokeWith = false;
    void Awake() override { awokeWith = value == 42; }
};

TEST(SceneTest, LoadingByIndexHappensAtTheEndOfTheFrameAndKeepsSurvivors) {
    HeadlessHost host;
    SceneManager::Register(0, "Loading", [](Scene& s) { s.CreateRoot("spinner"); });
    SceneManager::Register(1, "Game", [](Scene& s) { s.CreateRoot("board"); });
    SceneManager::LoadSceneNow(0);
    auto* keeper = host.ActiveScene().CreateRoot("audio");
    SceneManager::DontDestroyOnLoad(keeper);
    // A Handle can be asked whether its object still exists, which a raw pointer cannot once the
    // scene is gone. keeper may stay a raw pointer because it has to survive the load.
    Handle<GameObject> spinner(host.ActiveScene().Find("spinner"));
    ASSERT_TRUE(spinner);

    SceneManager::LoadScene(1);
    EXPECT_TRUE(spinner) << "not before the frame ends";
    host.Step();
    EXPECT_FALSE(spinner);
    EXPECT_EQ(host.ActiveScene().Name(), "Game");
    EXPECT_NE(host.ActiveScene().Find("board"), nullptr);
    EXPECT_TRUE(keeper->ActiveInHierarchy());
    EXPECT_EQ(keeper->GetScene(), &SceneManager::PersistentScene());
}

TEST(SceneTest, TemplateCopiesAreConfiguredBeforeAwakeAndNamedAsClones) {
    HeadlessHost host;
    auto& tpl = AssetRegistry::Create<Template>("PopupResult", [] {
        // The root gets no name here, so the expected "PopupResult(Clone)" has to come from the
        // template's own name.
        auto root = GameObject::Create();
        root->AddComponent<Marker>()->value = 42;
        root->CreateChild("button");
        return root;
    });
    auto* parent = host.ActiveScene().CreateRoot("canvas");
    GameObject* a = Instantiate(tpl, parent);
    GameObject* b = Instantiate(tpl, parent);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Name(), "PopupResult(Clone)");
    EXPECT_EQ(a->Parent(), parent);
    EXPECT_TRUE(a->GetComponent<Marker>()->awokeWith);
    EXPECT_NE(a->FindChild("button"), nullptr);
}

TEST(SceneTest, WorkPostedFromAnotherThreadRunsOnTheNextFrame) {
    HeadlessHost host;
    int ran = 0;
    std::thread worker([&] { MainThread::Post([&] { ran = MainThread::IsMainThread() ? 1 : -1; }); });
    // Joining first guarantees that the work is already queued, so a 0 on the next line shows that
    // Post did not run it at once. After the step, -1 would mean that it ran on the wrong thread.
    worker.join();
    EXPECT_EQ(ran, 0);
    host.Step();
    EXPECT_EQ(ran, 1);
}

TEST(SceneTest, FingersReportDownUpdateUpWithStartPositions) {
    HeadlessHost host;
    std::vector<std::string> seen;
    TouchInput::OnFingerDown().Subscribe([&](const Finger& f) {
        seen.push_back("down " + std::to_string(int(f.screenPosition.x)) + (f.startedOverGui ? " gui" : ""));
    });
    TouchInput::OnFingerUpdate().Subscribe([&](const Finger& f) {
        seen.push_back("update " + std::to_string(int(f.screenPosition.x)) + " from " +
                       std::to_string(int(f.startScreenPosition.x)));
    });
    TouchInput::OnFingerUp().Subscribe(
        [&](const Finger& f) { seen.push_back("up " + std::to_string(int(f.screenPosition.x))); });

    // The first step yields both "down 100" and "update 100 from 100". The move then reports 150
    // but still starts from 100, and the frame with the up adds "up 160" without an update.
    host.FingerDown({100, 200});
    host.Step();
    host.FingerMove({150, 200});
    host.Step();
    host.FingerUp({160, 200});
    host.Step();
    host.FingerDown({5, 5}, 0, true);
    host.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"down 100", "update 100 from 100", "update 150 from 100",
                                              "up 160", "down 5 gui", "update 5 from 5"}));

    // Finger 0 is still down from the press at 5, 5, so the one finger counted below is that one
    // and finger 1 was dropped.
    Application::SetMultiTouchEnabled(false);
    host.FingerDown({300, 300}, 1);
    host.Step();
    EXPECT_EQ(TouchInput::Fingers().size(), 1u) << "a second finger is ignored with multi-touch off";
}

}  // namespace
}  // namespace ly
