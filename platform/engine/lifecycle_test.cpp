/*
 * Runs small object trees through a headless host and checks which component callbacks fire, and
 * in what order. Recorder components append "tag.Callback" entries to one shared list, which the
 * tests compare with an expected sequence; a few tests look at lookups, sibling order and
 * transforms instead. The fixture gives each test a new host and an empty list. Many tests clear
 * the list again after building their tree, so that only the calls under test remain. Nothing
 * advances by itself: each host.Step() runs one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

// Kept outside the components so that entries written by OnDisable and OnDestroy can still be read
// after the Recorder is gone.
std::vector<std::string> g_calls;

// Each override only appends, so the order of the list is the order in which the engine made the
// calls; the tag tells two Recorders apart.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : _tag(std::move(tag)) {}

protected:
    void Awake() override { g_calls.push_back(_tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(_tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(_tag + ".Start"); }
    void Update() override { g_calls.push_back(_tag + ".Update"); }
    void OnDisable() override { g_calls.push_back(_tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(_tag + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        g_calls.push_back(_tag + (paused ? ".Pause" : ".Resume"));
    }

private:
    std::string _tag;
};

using Calls = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
protected:
    // The list outlives each test, so entries left by an earlier one would break the exact
    // comparisons.
    void SetUp() override { g_calls.clear(); }
    HeadlessHost host;
};

TEST_F(LifecycleTest, DetachedTreeWaitsUntilPlacedThenRunsInHierarchyOrder) {
    auto root = GameObject::Create("root");
    root->AddComponent<Recorder>("a");
    root->CreateChild("child")->AddComponent<Recorder>("b");
    EXPECT_TRUE(g_calls.empty()) << "nothing runs while detached";

    // The scene takes ownership here; `root` is empty afterwards and must not be used again.
    host.ActiveScene().AddRoot(std::move(root));
    // Awake and OnEnable come as a pair for each object, parent before child, not as all Awakes
    // followed by all OnEnables.
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

    g_calls.clear();
    host.Step();
    host.Step();
    // The first frame gives both Starts and then both Updates; the second adds only the two
    // Updates, six entries in total.
    EXPECT_EQ(g_calls, (Calls{"a.Start", "b.Start", "a.Update", "b.Update", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, DeactivationReachesChildrenAndReactivationSkipsAwakeAndStart) {
    auto* root = host.ActiveScene().CreateRoot("root");
    root->AddComponent<Recorder>("a");
    auto* child = root->CreateChild("child");
    child->AddComponent<Recorder>("b");
    host.Step();
    // The Step above has already used up Awake and Start, so either one showing up below would be
    // a repeat.
    g_calls.clear();

    root->SetActive(false);
    // The child's own flag stays true; only its state in the hierarchy follows the root.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    host.Step();
    root->SetActive(true);
    host.Step();
    // The frame stepped while the root was inactive leaves no entry; the only Updates come from
    // the frame after reactivation.
    EXPECT_EQ(g_calls,
              (Calls{"a.OnDisable", "b.OnDisable", "a.OnEnable", "b.OnEnable", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, InactiveChildStaysAsleepUntilItIsActivated) {
    auto* root = host.ActiveScene().CreateRoot("root");
    auto* child = root->CreateChild("child");
    // This must come before AddComponent: on an active object in the scene, Awake and OnEnable
    // would be recorded straight away.
    child->SetActive(false);
    child->AddComponent<Recorder>("b");
    // Switching the parent off and on must not wake a child whose own flag is still false.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(g_calls.empty());
    child->SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"b.Awake", "b.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyWaitsForEndOfFrameAndIsHarmlessTwice) {
    auto* root = host.ActiveScene().CreateRoot("root");
    root->AddComponent<Recorder>("a");
    root->CreateChild("child")->AddComponent<Recorder>("b");
    // The handle can still be asked after the object is gone, while the raw `root` pointer must
    // not be dereferenced after the next Step.
    Handle<GameObject> handle(root);
    host.Step();
    g_calls.clear();

    Destroy(root);
    Destroy(root);
    EXPECT_TRUE(handle) << "deferred destruction keeps the object until the frame ends";
    host.Step();
    EXPECT_FALSE(handle);
    // An object queued for destruction still gets its Update in that frame. Then the whole tree is
    // disabled before any of it is destroyed, and the second Destroy adds no further entries.
    EXPECT_EQ(g_calls,
              (Calls{"a.Update", "b.Update", "a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}));
    EXPECT_TRUE(host.ActiveScene().Roots().empty());
}

TEST_F(LifecycleTest, DestroyImmediateEmptiesHandlesOfTheWholeSubtree) {
    auto* root = host.ActiveScene().CreateRoot("root");
    auto* child = root->CreateChild("child");
    Handle<Recorder> component(child->AddComponent<Recorder>("b"));
    Handle<GameObject> childHandle(child);
    Destroy(root);
    DestroyImmediate(root);  // the queued destruction must find nothing left to do
    host.Step();
    EXPECT_FALSE(component);
    EXPECT_FALSE(childHandle);
    // No frame ran before the destruction, so there is neither a Start nor an Update.
    EXPECT_EQ(g_calls, (Calls{"b.Awake", "b.OnEnable", "b.OnDisable", "b.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentThatDestroysItselfInUpdateIsGoneAfterTheFrame) {
    // Added ahead of the Recorder on the same object, so its Update queues the destruction first;
    // the "a.Update" expected below shows that the rest of the frame still reaches the object.
    class SelfDestroyer : public Component {
    protected:
        void Update() override { Destroy(&Owner()); }
    };
    auto* root = host.ActiveScene().CreateRoot("root");
    root->AddComponent<SelfDestroyer>();
    root->AddComponent<Recorder>("a");
    host.Step();
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ThrowingUpdateIsLoggedWithContextAndTheFrameGoesOn) {
    class Thrower : public Component {
    protected:
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Created before "fine", so the exception comes first and a later "a.Update" proves that the
    // loop carried on.
    auto* root = host.ActiveScene().CreateRoot("faulty");
    root->AddComponent<Thrower>();
    host.ActiveScene().CreateRoot("fine")->AddComponent<Recorder>("a");
    LogCapture log;
    host.Step();
    // ASSERT stops the test here on a wrong count, since the next lines index the first element.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "Update failed: boom");
    EXPECT_EQ(log.Lines()[0].context, "faulty");
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "a.Update"), g_calls.end());
}

TEST_F(LifecycleTest, PauseAndResumeReachActiveComponentsOnly) {
    host.ActiveScene().CreateRoot("on")->AddComponent<Recorder>("a");
    auto* off = host.ActiveScene().CreateRoot("off");
    off->AddComponent<Recorder>("b");
    off->SetActive(false);
    // Drops the Awake and OnEnable entries, and the OnDisable caused by switching "off" inactive.
    g_calls.clear();
    host.Pause();
    // Pausing while already paused must not notify again: one Pause entry is expected for two
    // calls.
    host.Pause();
    host.Resume();
    EXPECT_EQ(g_calls, (Calls{"a.Pause", "a.Resume"}));
}

TEST_F(LifecycleTest, LookupsSearchSelfChildrenAndParents) {
    auto* root = host.ActiveScene().CreateRoot("root");
    auto* mid = root->CreateChild("mid");
    auto* leaf = mid->CreateChild("leaf");
    auto* deep = leaf->AddComponent<Recorder>("deep");
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), deep);
    // The parent search starts at the object itself, so leaf finds its own component, while mid,
    // which lies above it, finds nothing.
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), deep);
    EXPECT_EQ(mid->GetComponentInParent<Recorder>(), nullptr);
    leaf->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    // Passing true includes inactive objects in the search.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), deep);
}

TEST_F(LifecycleTest, SiblingOrderMovesFirstAndLast) {
    auto* root = host.ActiveScene().CreateRoot("root");
    auto* a = root->CreateChild("a");
    auto* b = root->CreateChild("b");
    auto* c = root->CreateChild("c");
    // The children go from a, b, c to b, c, a; moving c first then gives c, b, a, which leaves b
    // at index 1.
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), a);
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(root->GetChild(1), b);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPositionAndFollowsTheNewParentsActivity) {
    auto* left = host.ActiveScene().CreateRoot("left");
    auto* right = host.ActiveScene().CreateRoot("right");
    left->GetTransform().SetLocalPosition({10, 0, 0});
    right->GetTransform().SetLocalPosition({-5, 2, 0});
    right->GetTransform().SetLocalScale({2, 2, 1});
    auto* item = left->CreateChild("item");
    item->AddComponent<Recorder>("i");
    item->GetTransform().SetLocalPosition({1, 1, 0});
    right->SetActive(false);
    g_calls.clear();

    // The item's world position is (10 + 1, 0 + 1) = (11, 1). Under the new parent, local x
    // becomes (11 - (-5)) / 2 = 8, because the parent's offset is removed before its scale.
    item->SetParent(right);
    EXPECT_EQ(item->Parent(), right);
    EXPECT_FLOAT_EQ(item->GetTransform().Position().x, 11);
    EXPECT_FLOAT_EQ(item->GetTransform().Position().y, 1);
    EXPECT_FLOAT_EQ(item->GetTransform().LocalPosition().x, 8);
    // The item was awake and enabled under `left`, so moving below an inactive parent only
    // disables it.
    EXPECT_EQ(g_calls, (Calls{"i.OnDisable"}));
}

TEST_F(LifecycleTest, DisablingAComponentSkipsItsUpdateOnly) {
    auto* root = host.ActiveScene().CreateRoot("root");
    auto* a = root->AddComponent<Recorder>("a");
    host.Step();
    g_calls.clear();
    a->SetEnabled(false);
    host.Step();
    a->SetEnabled(true);
    host.Step();
    // Three frames ran, but the first was cleared and the second fell while the component was
    // disabled, which leaves one Update and no second Start.
    EXPECT_EQ(g_calls, (Calls{"a.OnDisable", "a.OnEnable", "a.Update"}));
}

}  // namespace
}  // namespace ly
