// Components that destroy objects from inside their own callbacks: every callback, every nearby
// target, deferred and immediate, run under the sanitizers. The engine must skip what is gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

enum class When { Awake, OnEnable, OnDisable, OnDestroy, Update };
enum class Target { Self, Parent, LaterSibling };
enum class How { Deferred, Immediate };

struct Case {
    When when;
    Target target;
    How how;
};

// Kept outside the component because the recorder may be freed before the checks read it.
std::vector<std::string> g_later;  // callbacks of the later sibling, in order

class LaterRecorder : public Component {
protected:
    void Awake() override { g_later.push_back("Awake"); }
    void OnEnable() override { g_later.push_back("OnEnable"); }
    void Start() override { g_later.push_back("Start"); }
    void Update() override { g_later.push_back("Update"); }
    void OnDisable() override { g_later.push_back("OnDisable"); }
    void OnDestroy() override { g_later.push_back("OnDestroy"); }
};

// Destroys its target once, from the one callback its case names; its other callbacks pass through
// Fire without effect.
class Destroyer : public Component {
public:
    Destroyer(Case c, GameObject* target) : _case(c), _target(target) {}

protected:
    void Awake() override { Fire(When::Awake); }
    void OnEnable() override { Fire(When::OnEnable); }
    void OnDisable() override { Fire(When::OnDisable); }
    void OnDestroy() override { Fire(When::OnDestroy); }
    void Update() override { Fire(When::Update); }

private:
    void Fire(When now) {
        if (now != _case.when || _fired) return;
        // Set before the destruction, which may free this object. It also matters when the target
        // is the later sibling: this component lives on, and its next Update would otherwise fire
        // again with an empty handle.
        _fired = true;
        // Immediate destruction may free this very component: nothing of it is read afterwards.
        GameObject* target = _target.Get();
        if (_case.how == How::Immediate)
            DestroyImmediate(target);
        else
            Destroy(target);
    }

    Case _case;
    Handle<GameObject> _target;
    bool _fired = false;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
    const Case& c = param.param;
    // Both tables are indexed by the enum values, so they must keep the order of the enums above.
    // A name reads like Awake_Self_Immediate.
    static const char* whens[] = {"Awake", "OnEnable", "OnDisable", "OnDestroy", "Update"};
    static const char* targets[] = {"Self", "Parent", "LaterSibling"};
    return std::string(whens[int(c.when)]) + "_" + targets[int(c.target)] +
           (c.how == How::Immediate ? "_Immediate" : "_Deferred");
}

class LifecycleReentrancyTest : public ::testing::TestWithParam<Case> {
protected:
    // The record is global and would otherwise carry over from the case before.
    void SetUp() override { g_later.clear(); }
    HeadlessHost host;
};

TEST_P(LifecycleReentrancyTest, TheTargetGoesAndNothingRunsOnWhatIsGone) {
    const Case c = GetParam();
    auto* parent = host.ActiveScene().CreateRoot("parent");
    parent->SetActive(false);  // Awake and OnEnable run when the subtree is activated below
    // Creation order matters: activation visits siblings in order, so the destroyer acts before
    // the later sibling is reached.
    auto* first = parent->CreateChild("first");
    auto* later = parent->CreateChild("later");
    GameObject* target = c.target == Target::Self ? first : c.target == Target::Parent ? parent : later;
    first->AddComponent<Destroyer>(c, target);
    later->AddComponent<LaterRecorder>();
    // Handles, since the raw pointers may dangle once the callbacks have fired.
    Handle<GameObject> parentH(parent), firstH(first), laterH(later), targetH(target);

    parent->SetActive(true);
    // The Awake and OnEnable cases have already fired during activation. The others first get a
    // full frame, in which the Update cases fire.
    if (c.when != When::Awake && c.when != When::OnEnable) host.Step();
    if (c.when == When::OnDisable) parent->SetActive(false);
    if (c.when == When::OnDestroy) DestroyImmediate(first);

    // In these cases the callback fires inside SetActive or DestroyImmediate, so an immediate
    // target must be gone when that call returns.
    bool firedOutsideAFrame = c.when != When::Update;
    if (c.how == How::Immediate && firedOutsideAFrame) {
        EXPECT_FALSE(targetH) << "gone as the call returns";
    }
    // These frames carry out deferred destruction and give anything wrongly kept a chance to
    // record a late callback.
    host.Step();
    host.Step();
    EXPECT_FALSE(targetH);
    // The parent owns both children, so they must go with it.
    if (c.target == Target::Parent) {
        EXPECT_FALSE(firstH);
        EXPECT_FALSE(laterH);
    }
    if (c.target == Target::LaterSibling) {
        EXPECT_TRUE(parentH);
    }
    // Destroying one child must leave its sibling alive.
    if (c.target == Target::Self) {
        EXPECT_TRUE(laterH);
    }

    // The later sibling: woken at most once, and silent after its OnDestroy.
    int awakes = 0;
    for (auto& call : g_later) awakes += call == "Awake";
    // Zero is valid too: an immediate destruction from the first child's Awake removes the sibling
    // before its turn.
    EXPECT_LE(awakes, 1);
    auto destroyed = std::find(g_later.begin(), g_later.end(), "OnDestroy");
    if (destroyed != g_later.end()) {
        // OnDestroy must be the last entry, so the position after it is the end.
        EXPECT_EQ(destroyed + 1, g_later.end()) << ::testing::PrintToString(g_later);
    }
    if (!laterH) {
        // Holds both ways: a sibling that was never woken must not have heard OnDestroy either.
        EXPECT_EQ(awakes == 1, destroyed != g_later.end()) << "a woken component hears its OnDestroy";
    }
}

// Five callbacks, three targets and two ways of destroying give 30 cases.
std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (When w : {When::Awake, When::OnEnable, When::OnDisable, When::OnDestroy, When::Update})
        for (Target t : {Target::Self, Target::Parent, Target::LaterSibling})
            for (How h : {How::Deferred, How::Immediate}) cases.push_back({w, t, h});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AllCallbacks, LifecycleReentrancyTest, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace ly
