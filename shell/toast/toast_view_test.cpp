/*
 * Drives toasts from the event through the controller and the view to the pooled items, then reads
 * back what is showing. The fixture builds the wiring a scene would have. The controller sits on
 * an object of its own, so a test can switch off the listener without hiding the layer that holds
 * the items.
 */
#include "shell/toast/toast_view.h"

#include <gtest/gtest.h>

#include "platform/engine/asset.h"
#include "platform/headless/headless_host.h"
#include "shell/toast/toast_controller.h"
#include "shell/toast/toast_message_view.h"

namespace ly {
namespace {

struct ToastTest : ::testing::Test {
    HeadlessHost host;
    ToastEvent& toastEvent = AssetRegistry::Create<ToastEvent>("ToastEvent");
    // The factory builds one item. With showTime 1 and secondsPerCharacter left at 0, a toast
    // lasts one second whatever its length.
    Template& item = AssetRegistry::Create<Template>("ToastMessage", [] {
        auto root = GameObject::Create();
        auto* view = root->AddComponent<ToastMessageView>();
        view->textView = root->AddComponent<Label>();
        view->showTime = 1;
        return root;
    });
    GameObject* layer = nullptr;
    GameObject* controllerObject = nullptr;
    // Away from the origin, so an item left at a default position fails the test.
    const Vector3 anchorPosition{0, -300, 0};

    ToastTest() {
        layer = host.ActiveScene().CreateRoot("toasts");
        auto* anchor = layer->CreateChild("anchor");
        anchor->GetTransform().SetLocalPosition(anchorPosition);
        auto* view = layer->AddComponent<ToastView>();
        view->toastMessageView = &item;
        view->anchor = anchor;
        // Wired before it is placed, as a scene sets its fields before the object first activates.
        auto controller = GameObject::Create("controller");
        auto* toastController = controller->AddComponent<ToastController>();
        toastController->toastEvent = &toastEvent;
        toastController->toastView = view;
        // The object is moved into the scene, so the returned pointer is what the tests use to
        // reach it.
        controllerObject = host.ActiveScene().AddRoot(std::move(controller));
    }

    // Leaves out items that have gone back to the pool, which stay under the layer but inactive.
    std::vector<ToastMessageView*> Shown() const {
        std::vector<ToastMessageView*> shown;
        for (auto* view : layer->GetComponentsInChildren<ToastMessageView>())
            if (view->Owner().ActiveSelf()) shown.push_back(view);
        return shown;
    }
};

TEST_F(ToastTest, ToastsOfOneFrameTakeTwoItemsAtTheAnchorAndEachHidesOnItsOwnTimer) {
    toastEvent.InvokeEventShowToast("Not enough gold!");
    toastEvent.InvokeEventShowToast("Saved");
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0], shown[1]);
    for (auto* toast : shown) {
        EXPECT_EQ(toast->Owner().Parent(), layer);
        EXPECT_EQ(toast->GetTransform().LocalPosition(), anchorPosition);
    }
    EXPECT_EQ(shown[0]->textView->Text(), "Not enough gold!");
    EXPECT_EQ(shown[1]->textView->Text(), "Saved");

    // The first two toasts end at 1.0 s. "Third" is raised at 0.5 s and ends at 1.5 s, so at 1.05
    // s it alone is left.
    host.StepSeconds(0.5);
    toastEvent.InvokeEventShowToast("Third");
    EXPECT_EQ(Shown().size(), 3u);
    host.StepSeconds(0.55);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->textView->Text(), "Third");

    // A hidden item is reused, back at full scale.
    shown[0]->GetTransform().SetLocalScale({0.2f, 0.2f, 1});
    // The scale was shrunk by hand just before, so the check for full scale below proves that
    // ShowToast resets it.
    toastEvent.InvokeEventShowToast("Again");
    // Passing true counts hidden items as well: still three, so "Again" took a pooled item and no
    // fourth was made.
    EXPECT_EQ(layer->GetComponentsInChildren<ToastMessageView>(true).size(), 3u);
    EXPECT_EQ(shown[0]->textView->Text(), "Again");
    EXPECT_EQ(shown[0]->GetTransform().LocalScale(), Vector3::One());
}

TEST_F(ToastTest, ToastsWithoutAnActiveControllerAreDropped) {
    // Disabling drops the controller's subscription, so the next message has no listener.
    controllerObject->SetActive(false);
    toastEvent.InvokeEventShowToast("Lost");
    EXPECT_TRUE(Shown().empty());

    controllerObject->SetActive(true);
    auto& notReady = AssetRegistry::Create<TextLocalizeData>("Text/toast.reward_not_ready");
    notReady.data = {{SystemLanguage::English, "No video is ready yet."}};
    toastEvent.rewardNotReady = &notReady;
    toastEvent.InvokeEventShowToastRewardNotReady();
    toastEvent.InvokeEventShowToastNoticeReset();  // no text set: nothing to show
    // Only the canned text shows: "Lost" was not kept for later, and the unset notice raised
    // nothing.
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->textView->Text(), "No video is ready yet.");
    // Off and on again leaves one listener, not two, which would show each toast twice.
    EXPECT_EQ(toastEvent.EventShowToast.Count(), 1u);
}

}  // namespace
}  // namespace ly
