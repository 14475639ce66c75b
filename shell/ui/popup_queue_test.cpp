// Popups that open by themselves wait until the player has dealt with what shows.

#include "shell/ui/popup_queue.h"

#include <gtest/gtest.h>

#include "foundation/popup/popup_manager.h"
#include "platform/engine/asset.h"
#include "platform/engine/game_object.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

struct PlainPopup : Popup {};

class PopupQueueTest : public ::testing::Test {
protected:
    PopupQueueTest() {
        auto canvas = GameObject::Create("PopupCanvas");
        canvas->AddComponent<PopupManager>()->popupEvent = &popupEvent;
        for (const char* name : {"Result", "Daily", "Rate"})
            popups.push_back(canvas->CreateChild(name)->AddComponent<PlainPopup>());
        queue = canvas->AddComponent<PopupQueue>();
        queue->popupEvent = &popupEvent;
        host.ActiveScene().AddRoot(std::move(canvas));
        host.Step();
    }
    // The names of the showing popups, in the manager's order.
    std::vector<std::string> Showing() {
        std::vector<std::string> names;
        for (Popup* popup : popupEvent.GetPopupManager()->GetShowingPopup())
            names.push_back(popup->Owner().Name());
        return names;
    }
    std::function<void()> Opens(int index) {
        return [popup = popups[index]] { popup->Open(); };
    }

    HeadlessHost host;
    PopupEvent& popupEvent = AssetRegistry::Create<PopupEvent>("PopupEvent");
    std::vector<PlainPopup*> popups;
    PopupQueue* queue = nullptr;
};

TEST_F(PopupQueueTest, ARequestWithNothingShowingOpensAtOnce) {
    queue->Enqueue(Opens(1));
    EXPECT_EQ(Showing(), std::vector<std::string>{"Daily"});
    EXPECT_EQ(queue->WaitingCount(), 0u);
}

TEST_F(PopupQueueTest, RequestsWaitForTheShowingPopupAndThenComeOneAfterTheOtherInOrder) {
    popups[0]->Open();  // the result popup, back after a restart
    queue->Enqueue(Opens(1));
    queue->Enqueue([] {});  // a request that finds nothing left to open holds nobody up
    queue->Enqueue(Opens(2));
    host.StepFrames(5);
    EXPECT_EQ(Showing(), std::vector<std::string>{"Result"});

    popups[0]->Close();
    host.StepFrames(5);
    EXPECT_EQ(Showing(), std::vector<std::string>{"Daily"}) << "one at a time";
    popups[1]->Close();
    host.StepFrames(5);
    EXPECT_EQ(Showing(), std::vector<std::string>{"Rate"});
    EXPECT_EQ(queue->WaitingCount(), 0u);
}

TEST_F(PopupQueueTest, NothingOpensWhileAPopupThatOpensByItselfIsAboutTo) {
    bool resultDue = true;  // a board cleared before a restart: its result opens in a moment
    queue->holds.push_back([&resultDue] { return resultDue; });
    queue->Enqueue(Opens(1));
    host.StepFrames(5);
    EXPECT_TRUE(Showing().empty());
    popups[0]->Open();
    resultDue = false;
    host.StepFrames(5);
    EXPECT_EQ(Showing(), std::vector<std::string>{"Result"});
    popups[0]->Close();
    host.StepFrames(2);
    EXPECT_EQ(Showing(), std::vector<std::string>{"Daily"});
}

}  // namespace
}  // namespace ly
