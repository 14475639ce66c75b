/*
 * Runs a reward button in a headless scene against a fake advert service and checks which hooks
 * fire and in what order. The fixture makes each hook append its name to one list, which the tests
 * compare after driving the button, the manager or the fake. Nothing can be shown until the
 * manager is initialised and the host has been stepped long enough for a load.
 */
#include "ads_analytics/button_reward.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/fake_mobile_ads.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

struct ButtonRewardTest : ::testing::Test {
    // Assets outlive the scene, as they do in the game.
    FakeMobileAds ads;
    AdsManager manager;
    // Members are destroyed in reverse order, so the host must stay below the manager and the
    // adverts.
    HeadlessHost host;
    GameObject* object = nullptr;
    ButtonReward* button = nullptr;
    std::vector<std::string> hooks;

    // The hooks are bound while the object is still detached, because joining the scene activates
    // the button and reports readiness at once. Each test therefore starts with "notReady" already
    // recorded.
    ButtonRewardTest() {
        manager.sdk = &ads;
        auto detached = GameObject::Create("button");
        button = detached->AddComponent<ButtonReward>();
        button->adsManager = &manager;
        Record(button->onRewardNotReady, "notReady");
        Record(button->onRewardReady, "ready");
        Record(button->onRewardOpen, "open");
        Record(button->onRewardFailedOpen, "failedOpen");
        Record(button->onRewardClosed, "closed");
        Record(button->onRewardSuccess, "success");
        Record(button->onRewardCancel, "cancel");
        object = host.ActiveScene().AddRoot(std::move(detached));
    }
    void Record(Hook<>& hook, std::string name) {
        hook.Bind([this, name] { hooks.push_back(name); });
    }
};

TEST_F(ButtonRewardTest, TellsReadinessWhenActivatedAndOnEveryLoadWhileActive) {
    EXPECT_EQ(hooks, std::vector<std::string>{"notReady"});
    manager.Init();
    host.StepSeconds(3.5);
    EXPECT_EQ(hooks, (std::vector<std::string>{"notReady", "ready"}));

    object->SetActive(false);
    // Shown past the button with empty callbacks, just to use up the loaded advert.
    manager.ShowReward({});
    host.StepSeconds(2);  // replaced and loaded again while the button is away
    EXPECT_EQ(hooks.size(), 2u);
    object->SetActive(true);
    EXPECT_EQ(hooks.back(), "ready");
}

TEST_F(ButtonRewardTest, ForwardsTheOutcomesOfItsAdvertToItsHooks) {
    button->ShowReward();
    EXPECT_EQ(hooks, (std::vector<std::string>{"notReady", "failedOpen"}));

    manager.Init();
    host.StepSeconds(3.5);
    hooks.clear();
    button->ShowReward();
    host.StepSeconds(0.5);
    EXPECT_EQ(hooks, (std::vector<std::string>{"open", "success", "closed"}));
}

TEST_F(ButtonRewardTest, AnAdvertThatEndsAfterTheButtonIsGoneStillPaysButReachesNoOtherHook) {
    // With the manual script the test decides when the advert opens, pays and closes, so the
    // button can be destroyed in between.
    ads.SetShowScript(FakeMobileAds::ShowScript::Manual);
    manager.Init();
    host.StepSeconds(3.5);
    hooks.clear();
    button->ShowReward();
    ads.Open(FakeMobileAds::Kind::Rewarded);
    host.Step();
    DestroyImmediate(object);
    ads.EarnReward();
    ads.Close(FakeMobileAds::Kind::Rewarded);
    host.StepSeconds(1);
    EXPECT_EQ(hooks, (std::vector<std::string>{"open", "success"}));

    // An advert of a button that is gone and was skipped pays nothing.
    hooks.clear();
    auto detached = GameObject::Create("second");
    auto* second = detached->AddComponent<ButtonReward>();
    second->adsManager = &manager;
    Record(second->onRewardSuccess, "success");
    GameObject* secondObject = host.ActiveScene().AddRoot(std::move(detached));
    host.StepSeconds(3.5);
    second->ShowReward();
    ads.Open(FakeMobileAds::Kind::Rewarded);
    host.Step();
    DestroyImmediate(secondObject);
    // Closed without EarnReward, so the advert counts as skipped.
    ads.Close(FakeMobileAds::Kind::Rewarded);
    host.StepSeconds(1);
    EXPECT_TRUE(hooks.empty());
}

}  // namespace
}  // namespace ly
