/*
 * Runs the offline earning component with its popup, the gift popup and the popup queue on a
 * headless host, over an in-memory store and a clock that the tests move by hand. The constructor
 * builds the popups and data; Start then adds pets and the component, so a test can prepare the
 * store or the clock beforehand. Away plays one trip out of the app and back. Outcomes are read
 * from the labels, the heart balance and the summed time, which persist from one trip to the next
 * within a test.
 */
#include <gtest/gtest.h>

#include "foundation/popup/popup_manager.h"
#include "pets/offline/auto_show_offline_earning.h"
#include "pets/offline/popup_offline_earning.h"
#include "pets/pets_model_fixture.h"
#include "platform/headless/headless_host.h"
#include "rewards/gifts/popup_gift.h"
#include "shell/ui/popup_queue.h"

namespace ly {
namespace {

// One pet kind worth 10 hearts a minute per pet (drop 10 × speed 1 × factor 1), the offline popup
// and the gift popup under a manager, and the offline earning component on the yard.
class OfflineEarningTest : public PetsModelFixture {
protected:
    OfflineEarningTest() {
        hearts.sourceData.objTarget = &store;
        hearts.dataKey = "Heart";
        PetUpgradeData& cat = MakeKind("Cat", PetStar::Common, 1, 10);
        petStore.data = {&cat};

        auto canvas = GameObject::Create("PopupCanvas");
        canvas->AddComponent<PopupManager>()->popupEvent = &popupEvent;
        popup = canvas->CreateChild("PopupOfflineEarning")->AddComponent<PopupOfflineEarning>();
        popup->popupEvent = &popupEvent;
        popup->countView = popup->Owner().CreateChild("Count")->AddComponent<Label>();
        gift = canvas->CreateChild("PopupGift")->AddComponent<PopupGift>();
        gift->countView = gift->Owner().CreateChild("Count")->AddComponent<Label>();
        queue = canvas->AddComponent<PopupQueue>();
        queue->popupEvent = &popupEvent;
        host.ActiveScene().AddRoot(std::move(canvas));
    }
    // Pets are bought before the component exists, because its first step may already make an
    // offer. With 0 pets any time away is worth nothing, so no popup opens and clears the total.
    // The queue parameter hides the member of that name: left out, the offer opens directly
    // although the fixture has a queue.
    void Start(int pets = 1, PopupQueue* queue = nullptr) {
        for (int i = 0; i < pets; ++i) kinds[0].BuyNewPet();
        auto object = GameObject::Create("OfflineEarning");
        earning = object->AddComponent<AutoShowOfflineEarning>();
        earning->dataStore.objTarget = &store;
        earning->popupEvent = &popupEvent;
        earning->heart = &hearts;
        earning->petDataStore = &petStore;
        earning->goldFactor = 1;
        earning->maxMin = 60;
        earning->popupQueue = queue;
        host.ActiveScene().AddRoot(std::move(object));
        host.Step();
    }
    // The clock moves only between pause and resume, so the span counts as time away and not as
    // play. A negative span is a clock set back while the app was in the background.
    void Away(TimeSpan span) {
        host.Pause();
        host.Step();
        MoveClock(span);
        host.Resume();
        host.Step();
    }

    MoneyStoreObject hearts;
    PetDataStore petStore;
    PopupEvent popupEvent;
    // Declared after the assets above and so destroyed before them: components in its scene hold
    // plain pointers to those assets.
    HeadlessHost host;
    PopupOfflineEarning* popup = nullptr;
    PopupGift* gift = nullptr;
    PopupQueue* queue = nullptr;
    // Null until Start; the scene owns the component from then on.
    AutoShowOfflineEarning* earning = nullptr;
};

TEST_F(OfflineEarningTest, AFirstLaunchStoresNowAndStartsWithNoTimeAway) {
    Start();
    // An empty store has no earlier mark, so now must be written without counting the span since
    // the default DateTime.
    EXPECT_EQ(store.GetData("LastTimePlay", DateTime()), DateTime::Now());
    EXPECT_EQ(earning->TotalOfflineTime(), TimeSpan::Zero());
    EXPECT_FALSE(popup->Showing());
}

TEST_F(OfflineEarningTest, TimeAwayIsCappedAndOnlyAnOfferOfAtLeast100Opens) {
    Start();
    EXPECT_DOUBLE_EQ(earning->Offer(TimeSpan::FromHours(2)), 600) << "two hours count as the 60-minute cap";
    EXPECT_DOUBLE_EQ(earning->Offer(TimeSpan::FromMinutes(9.99)), 99.9);
    EXPECT_DOUBLE_EQ(earning->Offer(-TimeSpan::FromHours(1)), 0);

    Away(TimeSpan::FromMinutes(9.99));
    EXPECT_FALSE(popup->Showing()) << "99.9 hearts open nothing";
    // 9.99 minutes are 599.4 seconds; 0.6 more make exactly 10 minutes, worth 100, the lowest
    // offer that opens.
    Away(TimeSpan::FromSeconds(0.6));
    ASSERT_TRUE(popup->Showing()) << "the time keeps adding up until it is worth 100";
    EXPECT_EQ(popup->countView->Text(), "100");
}

TEST_F(OfflineEarningTest, ThePlainExitPaysTheOfferAndClearsTheTimeAway) {
    Start();
    Away(TimeSpan::FromMinutes(15));
    ASSERT_TRUE(popup->Showing());
    EXPECT_EQ(popup->countView->Text(), "150");
    popup->Close();
    EXPECT_DOUBLE_EQ(hearts.Money(), 150);
    EXPECT_EQ(earning->TotalOfflineTime(), TimeSpan::Zero());

    // The payout cleared the first 15 minutes, so this trip is worth 10 and not 160, too little to
    // open the popup again.
    Away(TimeSpan::FromMinutes(1));
    EXPECT_DOUBLE_EQ(earning->Offer(earning->TotalOfflineTime()), 10) << "a minute later: one minute's worth";
}

TEST_F(OfflineEarningTest, TheDoublingExitShowsAndPaysTwiceTheOfferWhenTheGiftCloses) {
    Start();
    Away(TimeSpan::FromMinutes(15));
    popup->CloseDouble();
    EXPECT_FALSE(popup->Showing());
    ASSERT_TRUE(gift->Showing());
    // Twice 150. The plain payment is dropped on this exit, so the balance ends at 300 and not
    // 450.
    EXPECT_EQ(gift->countView->Text(), "300");
    EXPECT_DOUBLE_EQ(hearts.Money(), 0) << "paid when the gift closes";
    gift->Close();
    EXPECT_DOUBLE_EQ(hearts.Money(), 300);
    EXPECT_EQ(earning->TotalOfflineTime(), TimeSpan::Zero());
}

TEST_F(OfflineEarningTest, ManyTripsAwayAddUpAndNoSpanIsCountedTwice) {
    Start(0);
    for (int i = 0; i < 3; ++i) Away(TimeSpan::FromMinutes(20));
    EXPECT_EQ(earning->TotalOfflineTime(), TimeSpan::FromMinutes(60));
    host.StepSeconds(5);  // play time is not time away
    // A resume reported twice (focus and pause hooks both bound) counts nothing more.
    earning->TriggerOnAppFocus();
    earning->TriggerOnAppFocus();
    EXPECT_EQ(earning->TotalOfflineTime(), TimeSpan::FromMinutes(60));
}

TEST_F(OfflineEarningTest, AClockSetBackTakesTimeOffSoSettingItForwardAgainPaysNothingTwice) {
    Start(0);
    // The total runs 180, 0, -60 and back to 0 minutes over the four trips. It has to be able to
    // go below zero, or the last hour forward would count as earned.
    Away(TimeSpan::FromHours(3));
    Away(-TimeSpan::FromHours(3));
    EXPECT_EQ(earning->TotalOfflineTime(), TimeSpan::Zero());
    Away(-TimeSpan::FromHours(1));
    // Bought only now, so the three-hour trip above opened nothing; from here on a total of 10
    // minutes or more would.
    kinds[0].BuyNewPet();
    EXPECT_DOUBLE_EQ(earning->Offer(earning->TotalOfflineTime()), 0) << "a negative total offers nothing";
    Away(TimeSpan::FromHours(1));
    EXPECT_EQ(earning->TotalOfflineTime(), TimeSpan::Zero());
    EXPECT_FALSE(popup->Showing());
}

TEST_F(OfflineEarningTest, AClockSetBackDuringPlayIsTakenOffSoSettingItRightWhileAwayPaysNothing) {
    Start();
    // With 0 seconds no periodic mark falls due before the pause; 25 seconds cover the marks at 10
    // and 20. Both ways the three hours back and forward cancel out, which also leaves a zero
    // total for the next round.
    for (double playSeconds : {0.0, 25.0}) {
        SCOPED_TRACE(playSeconds);
        MoveClock(-TimeSpan::FromHours(3));
        host.StepSeconds(playSeconds);  // the running game marks itself seen meanwhile
        Away(TimeSpan::FromHours(3));
        EXPECT_EQ(earning->TotalOfflineTime(), TimeSpan::Zero());
        EXPECT_FALSE(popup->Showing());
    }
}

TEST_F(OfflineEarningTest, AStartAfterTheGameWasClosedCountsTheTimeSinceItsLastPause) {
    // Written straight to the store before the component exists, as an earlier run would have left
    // it.
    store.SetData("LastTimePlay", DateTime::Now());
    MoveClock(TimeSpan::FromHours(3));
    Start();
    // The sum keeps all three hours; the 60-minute cap applies only when it is turned into hearts,
    // hence 600 and not 1800.
    EXPECT_EQ(earning->TotalOfflineTime(), TimeSpan::FromHours(3));
    ASSERT_TRUE(popup->Showing());
    EXPECT_EQ(popup->countView->Text(), "600");
}

TEST_F(OfflineEarningTest, InTheQueueTheOfferWaitsForAnotherPopupOnceAndIsWorkedOutWhenItsTurnComes) {
    Start(1, queue);
    gift->OpenGolds(5, [] {});
    Away(TimeSpan::FromMinutes(15));
    EXPECT_FALSE(popup->Showing()) << "not over the gift";
    Away(TimeSpan::FromMinutes(5));
    EXPECT_EQ(queue->WaitingCount(), 1u) << "a second trip away asks nothing more";
    // Away is spelled out here so that the gift can close after the resume but before the next
    // step. The trips sum to 15 + 5 + 10 = 30 minutes, worth 300.
    host.Pause();
    host.Step();
    MoveClock(TimeSpan::FromMinutes(10));
    host.Resume();
    gift->Close();
    host.Step();
    ASSERT_TRUE(popup->Showing());
    EXPECT_EQ(popup->countView->Text(), "300") << "the time away at its turn";
    popup->Close();
    host.StepSeconds(1);
    EXPECT_FALSE(popup->Showing());
    EXPECT_EQ(queue->WaitingCount(), 0u);
    EXPECT_DOUBLE_EQ(hearts.Money(), 300);
}

}  // namespace
}  // namespace ly
