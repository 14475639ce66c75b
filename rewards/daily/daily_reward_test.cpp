// The daily streak on a clock the tests set and move: the manager's calendar rules, then the
// popup with its pooled days and the gift popups under one manager, as the game lays them out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/popup/gift_popups.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/saved/saved_scene_fixture.h"
#include "platform/engine/canvas.h"
#include "platform/engine/rect_transform.h"
#include "rewards/daily/auto_show_daily_reward.h"
#include "rewards/daily/popup_daily_reward.h"
#include "rewards/gifts/popup_gift.h"
#include "rewards/gifts/popup_gift_double.h"

namespace ly {
namespace {

constexpr int kPrizes = 7;

// Each prize's hook records its index in paid, so the tests judge payouts by that list alone.
class DailyRewardTest : public ::testing::Test {
protected:
    DailyRewardTest() {
        // Two hours ahead of UTC, so local and UTC midnight fall at different moments and the
        // tests can tell them apart.
        DeviceClock::SetLocalOffset(TimeSpan::FromHours(2));
        SetLocalTime(DateTime(2026, 5, 4, 9, 0, 0));
        manager.dataStore.objTarget = &fixture.store;
        for (int i = 0; i < kPrizes; ++i) {
            auto& prize = AssetRegistry::Create<DailyRewardData>("Day" + std::to_string(i));
            prize.count = 100 * (i + 1);
            // i is captured by value, so each hook keeps its own index after the loop ends.
            prize.actionReceive.Bind([this, i] { paid.push_back(i); });
            manager.listData.push_back(&prize);
        }
        BuildPopups();
    }
    // The clock is shared by the whole process, so a set time would otherwise leak into later
    // tests.
    ~DailyRewardTest() override { DeviceClock::UseSystemClock(); }

    static void SetLocalTime(DateTime local) {
        DeviceClock::SetUtcNow(DateTime::SpecifyKind(local, DateTimeKind::Local));
    }
    // A new run of the game on a later day: the start-up check, then the popup.
    void NextRun(TimeSpan later) {
        // Nothing is rebuilt: only the clock moves and the missed-day check runs, so saved days
        // and popups carry over.
        DeviceClock::Advance(later);
        manager.Setup();
    }

    void BuildPopups() {
        GameObject* canvas = fixture.host.ActiveScene().CreateRoot("PopupCanvas");
        // The tree is wired while inactive and switched on at the end, once every field is set.
        canvas->SetActive(false);
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<PopupManager>()->popupEvent = &popupEvent;
        canvas->CreateChild(std::string(kPopupGiftName))->AddComponent<PopupGift>();
        giftDouble = canvas->CreateChild(std::string(kPopupGiftDoubleName))->AddComponent<PopupGiftDouble>();
        // The same event goes to the popup manager and the daily popup, which finds the double
        // gift through it when a prize is claimed.
        giftDouble->popupEvent = &popupEvent;

        GameObject* root = canvas->CreateChild("PopupDailyReward");
        popup = root->AddComponent<PopupDailyReward>();
        popup->dailyRewardManager = &manager;
        popup->popupEvent = &popupEvent;
        popup->itemCount = 7;
        popup->itemTemplate = &AssetRegistry::Create<Template>("DayItem", [] {
            auto item = GameObject::Create("DayItem");
            auto* view = item->AddComponent<ItemView>();
            // No formula is set, so the label falls back to the bare day number.
            view->dayXView = item->CreateChild("Day")->AddComponent<Label>();
            view->countView = item->CreateChild("Count")->AddComponent<Label>();
            view->bgHighLights = {item->CreateChild("Highlight")};
            view->checkMarkImage = item->CreateChild("Check");
            return item;
        });
        // One slot for each shown day, so Shown can find an item by its place in the window.
        for (int k = 0; k < 7; ++k) popup->itemSlots.push_back(root->CreateChild("Slot" + std::to_string(k)));
        popup->buttonReceive = root->CreateChild("Receive");
        popup->buttonClose = root->CreateChild("Close");
        popup->message = root->CreateChild("Message");
        canvas->SetActive(true);
        fixture.host.Step();
    }
    ItemView* Shown(int slot) { return popup->itemSlots[slot]->GetComponentInChildren<ItemView>(); }
    // Opens the popup, takes today's prize and closes the gift; the streak index claimed.
    void ClaimToday() {
        // Opening refreshes the view, which runs the manager's Setup, so this helper also restarts
        // a broken streak.
        popup->Open();
        popup->ClickReceive();
        // A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_TRUE(giftDouble->Showing());
        // The prize is paid on the gift's exit, not by the click, so without this paid would stay
        // unchanged.
        giftDouble->Close();
    }

    SavedSceneFixture fixture;
    // Member initializers run before the constructor body, which already needs manager and
    // popupEvent.
    DailyRewardManager& manager = AssetRegistry::Create<DailyRewardManager>("DailyRewardManager");
    PopupEvent& popupEvent = AssetRegistry::Create<PopupEvent>("PopupEvent");
    PopupDailyReward* popup = nullptr;
    PopupGiftDouble* giftDouble = nullptr;
    // Prize indexes in the order paid; a doubled prize appears twice.
    std::vector<int> paid;
};

TEST_F(DailyRewardTest, ThreeConsecutiveDaysPayTheFirstThreePrizesAndAMissedDayStartsAgain) {
    manager.Setup();
    // Setup saved yesterday as the last claim and today as the beginning, which makes a streak of
    // zero.
    EXPECT_EQ(manager.StreakCount(), 0);
    EXPECT_EQ(manager.CurrentStreakIndex(), 0);
    ClaimToday();
    EXPECT_EQ(manager.StreakCount(), 1);

    // From 09:00 on the 4th to 05:00 on the 5th: less than 24 hours, yet a new calendar day.
    NextRun(TimeSpan::FromHours(20));  // the next morning
    ClaimToday();
    // Reaches 11:00 on the 6th: more than 24 hours, but no calendar day is skipped.
    NextRun(TimeSpan::FromHours(30));  // the evening after
    ClaimToday();
    EXPECT_EQ(paid, (std::vector<int>{0, 1, 2}));

    // From the 6th to the 8th the gap is 2, above the allowed 1, so Setup moves the beginning to
    // the 8th.
    NextRun(TimeSpan::FromDays(2));  // a whole day missed
    EXPECT_EQ(manager.CurrentStreakIndex(), 0);
    ClaimToday();
    EXPECT_EQ(paid.back(), 0) << "the streak restarts at the first prize";
}

TEST_F(DailyRewardTest, OneClaimPerLocalDayAndTheDayTurnsAtLocalMidnight) {
    manager.Setup();
    SetLocalTime(DateTime(2026, 5, 4, 23, 50, 0));
    ClaimToday();
    popup->Open();
    EXPECT_FALSE(popup->buttonReceive->ActiveSelf());
    EXPECT_TRUE(popup->message->ActiveSelf());
    // Finds no shown item that is both today and unreceived, so the item is also clicked directly
    // below to reach the check in OnClickItem.
    popup->ClickReceive();
    popup->OnClickItem(Shown(0));
    EXPECT_FALSE(giftDouble->Showing()) << "a second claim on one day does nothing";

    // 22:10 UTC on the 4th, only twenty minutes after the first claim; counting days in UTC would
    // refuse this one.
    SetLocalTime(DateTime(2026, 5, 5, 0, 10, 0));  // still the 4th in UTC
    popup->Close();
    ClaimToday();
    EXPECT_EQ(paid, (std::vector<int>{0, 1}));
}

TEST_F(DailyRewardTest, TappingTodayTwiceBeforeTheViewRefreshesPaysOnce) {
    manager.Setup();
    popup->Open();
    ItemView* today = Shown(0);
    ASSERT_TRUE(today->IsToday());
    today->Click();
    // The first click marked the day and closed the popup without refreshing this item, so only
    // the manager check in OnClickItem stops a second payment.
    today->Click();  // a stale item still reads "not received"
    ASSERT_TRUE(giftDouble->Showing());
    giftDouble->Close();
    EXPECT_EQ(paid, std::vector<int>{0});
}

TEST_F(DailyRewardTest, TheDoublingExitPaysTheDaysPrizeTwice) {
    manager.Setup();
    popup->Open();
    popup->ClickReceive();
    EXPECT_FALSE(popup->Showing()) << "the daily popup makes way for the gift";
    giftDouble->CloseDouble();
    // The doubling exit hands over to the plain gift, and nothing is paid until that one closes.
    ASSERT_EQ(paid, std::vector<int>{}) << "announced first by the plain gift";
    auto* gift = popupEvent.GetPopupManager()->GetPopup<PopupGift>();
    ASSERT_TRUE(gift->Showing());
    gift->Close();
    // The doubling callback calls Receive twice on the same prize.
    EXPECT_EQ(paid, (std::vector<int>{0, 0}));
}

TEST_F(DailyRewardTest, AClockMovedBackClaimsNothingAndAClockMovedForwardByDaysRestarts) {
    manager.Setup();
    ClaimToday();
    NextRun(TimeSpan::FromDays(1));
    ClaimToday();

    // Back to the 2nd, with the streak begun on the 4th and last claimed on the 5th: the gap is
    // -3, so Setup resets nothing, and today's index is -2, below the streak of 2.
    NextRun(TimeSpan::FromDays(-3));
    EXPECT_FALSE(manager.ClaimableToday()) << "days before the streak read as claimed";
    popup->Open();
    // The window starts at day 0 while today is -2, so no shown item is today and the click finds
    // nothing.
    popup->ClickReceive();
    EXPECT_FALSE(giftDouble->Showing());
    popup->Close();

    // The 6th: one day after the last claim, so the streak goes on at index 6 - 4 = 2.
    NextRun(TimeSpan::FromDays(4));  // the day after the last claim, by the real calendar
    EXPECT_EQ(manager.CurrentStreakIndex(), 2);
    ClaimToday();
    NextRun(TimeSpan::FromDays(5));
    EXPECT_EQ(manager.CurrentStreakIndex(), 0);
    // The restart on the 11th pays nothing by itself, so the list still ends with the third prize.
    EXPECT_EQ(paid, (std::vector<int>{0, 1, 2}));
}

TEST_F(DailyRewardTest, ARunLeftOpenPastAMissedDayRestartsWhenThePopupOpens) {
    manager.Setup();
    ClaimToday();
    DeviceClock::Advance(TimeSpan::FromDays(2));  // no new run, no start-up check
    // Without the refresh on opening, today's index would be 2 and the third prize would be paid.
    ClaimToday();
    EXPECT_EQ(paid, (std::vector<int>{0, 0}));
}

TEST_F(DailyRewardTest, TheWindowKeepsTodayInTheMiddleAndPastTheListPaysTheLastPrize) {
    const int today = DailyRewardManager::DayNumber(DateTime::Now());
    // Ten days claimed, up to yesterday: the streak is 10, today's index is 10 and Setup sees a
    // gap of 1, so it leaves both days alone.
    fixture.store.SetData(DailyRewardManager::kBeginKey, today - 10);
    fixture.store.SetData(DailyRewardManager::kLastKey, today - 1);
    manager.Setup();
    popup->Open();
    for (int slot = 0; slot < 7; ++slot) {
        // Half of 7 items, 3.5, rounds to 4, so the window starts at 10 - 4 = 6 and today lands in
        // slot 4.
        EXPECT_EQ(Shown(slot)->DayIndex(), 6 + slot);
        EXPECT_EQ(Shown(slot)->IsToday(), slot == 4);
        EXPECT_EQ(Shown(slot)->Received(), slot < 4);
        EXPECT_EQ(Shown(slot)->checkMarkImage->ActiveSelf(), slot < 4);
        EXPECT_EQ(Shown(slot)->bgHighLights[0]->ActiveSelf(), slot == 4);
    }
    // Labels count from one, so index 6 reads 7.
    EXPECT_EQ(Shown(0)->dayXView->Text(), "7");
    // Index 10 is past the seven prizes and is clamped to 6.
    EXPECT_EQ(Shown(4)->Data(), manager.listData.back());
    popup->ClickReceive();
    giftDouble->Close();
    EXPECT_EQ(paid, std::vector<int>{kPrizes - 1});

    // Today's index becomes 1, and 1 - 4 would be negative, so the window is held at day 0.
    fixture.store.SetData(DailyRewardManager::kBeginKey, today - 1);
    popup->Open();
    EXPECT_EQ(Shown(0)->DayIndex(), 0) << "the window never starts before the first day";
}

TEST_F(DailyRewardTest, TheAutomaticOpeningComesOnceARunAfterABoardAtTheRequiredLevel) {
    manager.Setup();
    auto& level = fixture.MakeSaved<SavedDataIntObject>("LevelIndex", 1);
    GameObject* node = fixture.host.ActiveScene().CreateRoot("AutoShow");
    node->SetActive(false);
    auto* show = node->AddComponent<AutoShowDailyReward>();
    show->data = &manager;
    show->levelIndexStore = &level;
    show->requireLevelIndex = 2;
    int opened = 0;
    show->action.Bind([&] { ++opened; });
    node->SetActive(true);

    // The board is not used, so null will do. A refusal for the level leaves the once-per-run flag
    // unset, so the next board can still start the wait.
    show->OnBoardGenerate(nullptr);
    fixture.host.StepSeconds(2);
    EXPECT_EQ(opened, 0) << "below the level";
    level.SetValue(2);
    show->OnBoardGenerate(nullptr);
    fixture.host.StepSeconds(0.5);
    EXPECT_EQ(opened, 0) << "a second later, not at once";
    // Now 1.5 seconds in, past the one-second delay.
    fixture.host.StepSeconds(1);
    EXPECT_EQ(opened, 1);
    // Today's prize is still unclaimed here, so only the once-per-run flag holds back a second
    // opening.
    show->OnBoardGenerate(nullptr);
    fixture.host.StepSeconds(2);
    EXPECT_EQ(opened, 1) << "once per run";
}

}  // namespace
}  // namespace ly
