// The wheel on a headless 720x1280 screen: eight prizes around a wheel at the canvas centre, the
// pointer above it, the two gift popups under the same manager, the bank and the tickets on a
// store whose clock the tests move.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ads_analytics/button_reward.h"
#include "foundation/popup/gift_popups.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/saved/saved_scene_fixture.h"
#include "platform/engine/asset.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/canvas.h"
#include "platform/engine/game_object.h"
#include "platform/engine/image.h"
#include "platform/engine/random.h"
#include "platform/engine/rect_transform.h"
#include "platform/headless/fake_mobile_ads.h"
#include "rewards/gifts/popup_gift.h"
#include "rewards/gifts/popup_gift_double.h"
#include "rewards/spin/line_2d_intersect_utility.h"
#include "rewards/spin/popup_spin.h"
#include "rewards/spin/spin_open_button.h"
#include "rewards/spin/spin_ring.h"

namespace ly {
namespace {

constexpr int kPrizes = 8;
// 360 / 8 = 45 degrees. BuildWheel and PrizeUnderPointer both build on this value, so the layout
// and the expected prize change together.
constexpr float kSector = 360.f / kPrizes;
constexpr float kRadius = 200;

// A fixed start makes every wait an exact number. Stepping the host moves game time but not this
// clock; only Advance does.
const DateTime kStart = DateTime(2026, 3, 10, 12, 0, 0, DateTimeKind::Utc);

// The bank alone, on a store and a clock the test owns.
class SpinBankTest : public ::testing::Test {
protected:
    SpinBankTest() {
        // With no offset, local and UTC time agree. The clock is set before a test first asks the
        // bank, because a new player's default is worked out from the current time.
        DeviceClock::SetLocalOffset(TimeSpan::Zero());
        DeviceClock::SetUtcNow(kStart);
        bank.sourceData.objTarget = &fixture.store;
        bank.dataKey = "Wheel";
        bank.waitSeconds = 60;
        bank.buffSpinCount = 3;
    }
    // The clock is shared by the whole process, so it is handed back for the tests that follow.
    ~SpinBankTest() override { DeviceClock::UseSystemClock(); }

    SavedSceneFixture fixture;
    SpinTimeDataStore& bank = AssetRegistry::Create<SpinTimeDataStore>("SpinTimeDataStore");
};

// The expected numbers fit one saved time that starts 121 s in the past and moves 60 s on with
// each spin: after three spins it lies 180 - 121 = 59 s ahead, which is the wait checked below.
TEST_F(SpinBankTest, ANewPlayerHasAFullBankAndThreeQuickSpinsMakeHimWait) {
    EXPECT_EQ(bank.AvailableSpinCount(), 3);
    EXPECT_FALSE(bank.MustWait());
    EXPECT_LT(bank.TimeRemainToNextSpinCard(), TimeSpan::Zero()) << "the timer hides with a full bank";
    EXPECT_FLOAT_EQ(bank.PercentToLevelUpSpinCount(), 1);
    EXPECT_NE(fixture.store.dict.Find("WheelTimeToAccessSpin"), nullptr) << "the full-bank default is kept";

    int changes = 0;
    bank.OnAvailableSpinCountChanged.Subscribe([&] { ++changes; });
    for (int i = 0; i < 3; ++i) bank.OnUsedSpin();
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(bank.MustWait());
    EXPECT_EQ(bank.AvailableSpinCount(), 0);
    EXPECT_NEAR(bank.TimeWaitRemain().TotalSeconds(), 59, 1e-3);

    // This goes half a second past the 59 s wait, so one spin is back and the next is 60 - 0.5 =
    // 59.5 s away.
    DeviceClock::Advance(TimeSpan::FromSeconds(59.5));
    EXPECT_FALSE(bank.MustWait());
    EXPECT_EQ(bank.AvailableSpinCount(), 1);
    EXPECT_NEAR(bank.TimeRemainToNextSpinCard().TotalSeconds(), 59.5, 1e-3);

    // Two days hold 2880 periods of 60 s, far more than the three spins the bank can keep.
    DeviceClock::Advance(TimeSpan::FromDays(2));
    EXPECT_EQ(bank.AvailableSpinCount(), 3) << "a long absence fills the bank, never past it";
    bank.OnUsedSpin();
    EXPECT_EQ(bank.AvailableSpinCount(), 2) << "the spin is taken from a full bank, not from days of credit";
}

TEST_F(SpinBankTest, AClockSetBackBeforeTheSavedTimeReadsAsAnEmptyBankUntilItPassesIt) {
    bank.OnUsedSpin();
    bank.OnUsedSpin();
    bank.OnUsedSpin();
    // The saved time was 59 s ahead after the three spins and is now a day and 59 s ahead.
    DeviceClock::Advance(TimeSpan::FromDays(-1));
    EXPECT_TRUE(bank.MustWait());
    EXPECT_EQ(bank.AvailableSpinCount(), 0);
    // The clock ends 60 s after the spins were taken, one second past the saved time, so exactly
    // one spin has come back.
    DeviceClock::Advance(TimeSpan::FromDays(1) + TimeSpan::FromSeconds(60));
    EXPECT_EQ(bank.AvailableSpinCount(), 1);

    // Two added to the one already there make three, which just reaches the limit.
    bank.AddMoreSpinCount(2);
    EXPECT_EQ(bank.AvailableSpinCount(), 3);
}

TEST_F(SpinBankTest, TheStatusPollReportsTheWaitStatusOnceAtFirstAndThenOnEachFlip) {
    GameObject* node = fixture.host.ActiveScene().CreateRoot("Helper");
    // The node stays inactive while it is wired, so the routine that OnEnable starts finds its
    // target. Subscribing before activation lets the test hear the first report too.
    node->SetActive(false);
    node->AddComponent<SpinTimeDataStoreHelper>()->target = &bank;
    int flips = 0;
    bank.OnWaitStatusChanged.Subscribe([&] { ++flips; });
    node->SetActive(true);
    // One second holds several polls, yet only the first may report, since the status does not
    // change.
    fixture.host.StepSeconds(1);
    EXPECT_EQ(flips, 1);
    for (int i = 0; i < 3; ++i) bank.OnUsedSpin();
    fixture.host.StepSeconds(1);
    EXPECT_EQ(flips, 2);
    // The wait is 59 s, so 60 s ends it and the next poll sees the third change.
    DeviceClock::Advance(TimeSpan::FromSeconds(60));
    fixture.host.StepSeconds(1);
    EXPECT_EQ(flips, 3);
}

TEST_F(SpinBankTest, AFreeTicketComesOncePerPeriodAndOnlyToAPlayerWithoutOne) {
    auto& tickets = fixture.MakeSaved<SavedDataIntObject>("SpinCount", 0);
    GameObject* node = fixture.host.ActiveScene().CreateRoot("Tickets");
    node->SetActive(false);
    auto* grant = node->AddComponent<AutoIncreaseSpinCountInDay>();
    grant->dataStore.objTarget = &fixture.store;
    grant->secondToAdd = 3600;
    grant->spinCount = &tickets;
    node->SetActive(true);
    // The first check finds no saved date. It must grant nothing and leave a date behind, or the
    // period could never run out.
    fixture.host.Step();
    EXPECT_EQ(tickets.Value(), 0) << "the period starts now for a new player";

    DeviceClock::Advance(TimeSpan::FromHours(1.1));
    // Checks come 10 s apart, so 10.5 s of game time is sure to hold one. The 1.1 hours above are
    // 3960 s against a period of 3600 s.
    fixture.host.StepSeconds(10.5);
    EXPECT_EQ(tickets.Value(), 1);

    DeviceClock::Advance(TimeSpan::FromHours(1.1));
    fixture.host.StepSeconds(10.5);
    EXPECT_EQ(tickets.Value(), 1) << "a player holding a ticket gains none";
    // Equality holds because the device clock stood still between the check and this line.
    EXPECT_EQ(fixture.store.GetData<DateTime>("LastDateAdded", DateTime()), DateTime::Now())
        << "but the period still moves on";
}

TEST(SpinTimerText, ShowsMinutesAndSecondsOnly) {
    // One hour, five minutes and seven seconds: the hour is dropped, not turned into 65 minutes.
    EXPECT_EQ(FormatMinutesSeconds(TimeSpan::FromSeconds(3600 + 5 * 60 + 7)), "05:07");
    EXPECT_EQ(FormatMinutesSeconds(TimeSpan::FromSeconds(59)), "00:59");
}

TEST(SpinSegments, CrossOnlyWhenEachSegmentsEndsLieOnBothSidesOfTheOther) {
    using Line2DIntersectUtility::CheckSegmentIntersect;
    // The two segments cross at the origin, and each of the cases below spoils just one condition
    // of this one.
    EXPECT_TRUE(CheckSegmentIntersect({0, 1}, {0, -1}, {-1, 0}, {1, 0}));
    EXPECT_FALSE(CheckSegmentIntersect({0, 1}, {0, 0.5f}, {-1, 0}, {1, 0})) << "short of the chord";
    EXPECT_FALSE(CheckSegmentIntersect({0, 1}, {0, -1}, {0.5f, 0}, {1, 0})) << "beside the chord";
    // The end at {0, 0} lies on the first segment itself, so it is on neither side of it. A mark
    // exactly on the pointer's line therefore does not count as crossed.
    EXPECT_FALSE(CheckSegmentIntersect({0, 1}, {0, -1}, {0, 0}, {1, 0})) << "touching counts as one side";
}

// The whole popup, as the game lays it out.
class PopupSpinTest : public SpinBankTest {
protected:
    PopupSpinTest() {
        // A fixed seed makes the wheel stop at the same angles in each run, so a failure can be
        // repeated.
        Random::Seed(7);
        adsManager.sdk = &ads;
        canvas = fixture.host.ActiveScene().CreateRoot("PopupCanvas");
        // The whole tree is built under an inactive canvas and switched on at the end, so each
        // OnEnable sees its fields already set.
        canvas->SetActive(false);
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<PopupManager>()->popupEvent = &popupEvent;
        gift = canvas->CreateChild(std::string(kPopupGiftName))->AddComponent<PopupGift>();
        giftDouble = canvas->CreateChild(std::string(kPopupGiftDoubleName))->AddComponent<PopupGiftDouble>();
        giftDouble->popupEvent = &popupEvent;
        BuildWheel();
        canvas->SetActive(true);
        fixture.host.Step();
        // Init follows the assignment of the fake SDK above, and the steps after it give the fake
        // time to deliver an advert.
        adsManager.Init();
        fixture.host.StepSeconds(3.5);  // the first rewarded advert loads
    }

    void BuildWheel() {
        GameObject* root = canvas->CreateChild("PopupSpin");
        root->AddComponent<RectTransform>();
        popup = root->AddComponent<PopupSpin>();
        popup->popupEvent = &popupEvent;
        popup->spinTimeDataStore = &bank;
        popup->spinCountData = &tickets;
        // The prizes and their marks hang under the wheel and turn with it, while the arrow hangs
        // under the root and stays put.
        popup->circleView = root->CreateChild("Wheel");
        popup->circleView->AddComponent<RectTransform>();
        // Sector i runs counter-clockwise from mark i; the first one is centred under the pointer.
        for (int i = 0; i < kPrizes; ++i) {
            GameObject* prize = popup->circleView->CreateChild("Prize" + std::to_string(i));
            auto* view = prize->AddComponent<RewardStoreView>();
            view->count = 10 * (i + 1);
            // The index is captured by value, so each prize records its own number when it is
            // paid.
            view->receiveReward.Bind([this, i] { paid.push_back(i); });
            view->mockPointView = prize->CreateChild("Mark");
            // Mark 0 stands at 90 - 22.5 = 67.5 degrees and mark 1 at 112.5, which puts the middle
            // of sector 0 at 90 degrees, straight up.
            const float radians = (90 - kSector / 2 + i * kSector) * 3.14159265f / 180;
            view->mockPointView->AddComponent<RectTransform>()->Place(
                {0.5f, 0.5f}, {kRadius * std::cos(radians), kRadius * std::sin(radians)}, {4, 4});
            popup->rewardStoreViews.push_back(view);
        }
        GameObject* arrow = root->CreateChild("Arrow");
        arrow->AddComponent<RectTransform>();
        popup->arrowView = arrow->AddComponent<SpinArrowView>();
        popup->arrowView->popSoundPlayer = &ticks;
        popup->arrowView->p0 = arrow->CreateChild("P0");
        // The pointer reaches from 230 down to 160 above the centre. A chord between neighbouring
        // marks lies between 200 at its ends and 200 * cos(22.5°), about 185, at its middle, so
        // the pointer spans it at any angle.
        popup->arrowView->p0->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, kRadius + 30}, {4, 4});
        popup->arrowView->p1 = arrow->CreateChild("P1");
        popup->arrowView->p1->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, kRadius - 40}, {4, 4});

        GameObject* tickNode = root->CreateChild("Tick");
        auto* source = tickNode->AddComponent<AudioSource>();
        source->clip = AudioClip::Load("sounds/spin_tick.wav");
        auto* player = tickNode->AddComponent<PopSoundPlayer>();
        // The arrow raises this same event object and the player answers it, which is how a flick
        // becomes a sound the tests can count.
        player->eventObject = &ticks;
        player->source = source;

        GameObject* group = root->CreateChild("Buttons");
        popup->buttonSpinGroup = group->AddComponent<ButtonSpinGroup>();
        popup->buttonSpinGroup->view = group->CreateChild("View");
        popup->buttonSpinGroup->groupActive = popup->buttonSpinGroup->view->CreateChild("Spin");
        popup->buttonSpinGroup->groupInactive = popup->buttonSpinGroup->view->CreateChild("Wait");
        popup->buttonSpinGroup->spinTimeDataStore = &bank;
        // Without this poll the button group would not hear that a wait had begun or ended.
        root->AddComponent<SpinTimeDataStoreHelper>()->target = &bank;
    }

    // Which prize the pointer stands over, from the wheel's angle alone.
    static int PrizeUnderPointer(float angle) {
        // fmod keeps the sign of its input, so adding 360 and taking it again brings the result
        // into 0 to 360. At -2980 degrees, 22.5 + 2980 = 3002.5 leaves 122.5, and 122.5 / 45 = 2.7
        // means prize 2. This reckons without the chord test, so it checks that test
        // independently.
        const float turned = std::fmod(std::fmod(kSector / 2 - angle, 360.f) + 360.f, 360.f);
        return static_cast<int>(turned / kSector);
    }
    // Spins and steps until the wheel has stopped and offered its prize.
    void SpinToTheEnd() {
        // After the first spin the popup is still showing, so later calls in one test do not open
        // it again.
        if (!popup->Showing()) popup->Open();
        popup->Spin();
        // The limit has to outlast the 7.5 s turn. A failed ASSERT leaves only this helper, not
        // the test that called it.
        ASSERT_TRUE(fixture.host.StepUntil([this] { return !popup->Spinning(); }, 60 * 10));
    }

    PopupEvent& popupEvent = AssetRegistry::Create<PopupEvent>("PopupEvent");
    PopSoundPlayerEvent& ticks = AssetRegistry::Create<PopSoundPlayerEvent>("Ticks");
    // One ticket to start with: the first spin uses it up and later ones run without.
    SavedDataIntObject& tickets = fixture.MakeSaved<SavedDataIntObject>("SpinCount", 1);
    FakeMobileAds ads;
    AdsManager& adsManager = AssetRegistry::Create<AdsManager>("AdsManager");
    GameObject* canvas = nullptr;
    PopupSpin* popup = nullptr;
    PopupGift* gift = nullptr;
    PopupGiftDouble* giftDouble = nullptr;
    // Prize numbers in the order they were paid; a doubled prize appears twice.
    std::vector<int> paid;
};

TEST_F(PopupSpinTest, TheWheelTurnsClockwiseAndThePrizeUnderThePointerIsOfferedAndPaidOnce) {
    popup->Open();
    popup->Spin();
    EXPECT_TRUE(popup->Spinning());
    // The ticket and the banked spin are taken when the wheel starts, not when it stops.
    EXPECT_EQ(tickets.Value(), 0);
    EXPECT_EQ(bank.AvailableSpinCount(), 2);
    EXPECT_FALSE(popup->buttonSpinGroup->view->ActiveSelf()) << "no second press while it turns";

    fixture.host.StepSeconds(3);
    const float midway = popup->Angle();
    EXPECT_LT(midway, -360) << "turning clockwise, fast at first";
    // Close is called in mid-turn on purpose and must leave the popup open and the spin running.
    popup->Close();
    EXPECT_TRUE(popup->Showing()) << "it cannot close while it turns";

    ASSERT_TRUE(fixture.host.StepUntil([this] { return !popup->Spinning(); }, 60 * 10));
    const float angle = popup->Angle();
    // Eight whole turns are 2880 degrees and ten are 3600, so the stop must lie from the first up
    // to, but not including, the second.
    EXPECT_LE(angle, -2880);
    EXPECT_GT(angle, -2880 - 360 - 360);
    EXPECT_LT(angle, midway);
    EXPECT_TRUE(giftDouble->Showing());
    EXPECT_TRUE(popup->buttonSpinGroup->view->ActiveSelf());
    EXPECT_TRUE(paid.empty()) << "paid when the gift closes, not before";

    // Closing the gift plainly, not through the doubling exit, pays once.
    giftDouble->Close();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], PrizeUnderPointer(angle)) << "angle " << angle;
}

TEST_F(PopupSpinTest, ThePointerTicksAtEverySectorItPasses) {
    SpinToTheEnd();
    // This is the first spin of a new popup, so the angle is the whole distance turned. The wheel
    // starts in the middle of a sector, so 3000 degrees make 66 whole sectors but pass 67 marks;
    // the margin of one covers that.
    const int sectorsPassed = static_cast<int>(-popup->Angle() / kSector);
    const int clicks = fixture.host.Audio().CountOf("sounds/spin_tick.wav");
    EXPECT_GE(clicks, sectorsPassed - 1);
    EXPECT_LE(clicks, sectorsPassed + 1);
}

TEST_F(PopupSpinTest, QuickClicksSoundHighAndSlowOnesLow) {
    popup->Open();
    SpinArrowView& arrow = *popup->arrowView;
    // A second is well over maxTime, so the pitch is held at its lowest instead of running on
    // below it.
    fixture.host.StepSeconds(1);
    arrow.PlayAnimRotate(true);
    fixture.host.Step();
    arrow.PlayAnimRotate(false);
    fixture.host.StepSeconds(0.15);
    arrow.PlayAnimRotate(true);
    std::vector<float> pitches;
    for (const PlayedSound& sound : fixture.host.Audio().Played()) pitches.push_back(sound.pitch);
    ASSERT_EQ(pitches.size(), 3u);
    EXPECT_FLOAT_EQ(pitches[0], arrow.minPitch) << "a second since the last click";
    // At 60 frames a second one frame gives 1.6 - 0.8 * 0.0167 / 0.3, about 1.56, which is within
    // the tolerance of the highest pitch.
    EXPECT_NEAR(pitches[1], arrow.maxPitch, 0.06f) << "one frame after";
    EXPECT_NEAR(pitches[2], (arrow.minPitch + arrow.maxPitch) / 2, 0.06f) << "half of maxTime after";
}

TEST_F(PopupSpinTest, ManySeededSpinsAlwaysPayThePrizeUnderThePointer) {
    for (int run = 0; run < 6; ++run) {
        // Six spins are more than the bank holds and the device clock does not move, so each run
        // brings its own spin.
        bank.AddMoreSpinCount(1);
        // Cleared so that the size check below counts this run's payment alone.
        paid.clear();
        SpinToTheEnd();
        giftDouble->Close();
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid[0], PrizeUnderPointer(popup->Angle())) << "run " << run << " angle " << popup->Angle();
    }
}

TEST_F(PopupSpinTest, AWatchedAdvertDoublesThePrizeAndAClosedOneDoesNot) {
    auto* doubleButton = giftDouble->Owner().CreateChild("Double")->AddComponent<ButtonReward>();
    doubleButton->adsManager = &adsManager;
    // Only a rewarded advert leads to the doubling exit; closing one early leaves the gift open
    // with the choice still to be made.
    doubleButton->onRewardSuccess.Bind([this] { giftDouble->CloseDouble(); });

    ads.SetShowScript(FakeMobileAds::ShowScript::CloseEarly);
    SpinToTheEnd();
    doubleButton->ShowReward();
    fixture.host.StepSeconds(0.5);
    EXPECT_TRUE(giftDouble->Showing()) << "an advert closed early doubles nothing";
    EXPECT_TRUE(paid.empty());

    ads.SetShowScript(FakeMobileAds::ShowScript::WatchToEnd);
    // Time for another advert to load, since the first has been used.
    fixture.host.StepSeconds(1.5);
    doubleButton->ShowReward();
    fixture.host.StepSeconds(0.5);
    EXPECT_TRUE(gift->Showing()) << "the doubled gift is announced";
    // The doubled prize is settled once the announcing popup closes, and the same prize is
    // recorded twice.
    gift->Close();
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0], paid[1]);
    EXPECT_EQ(paid[0], PrizeUnderPointer(popup->Angle()));
}

TEST_F(PopupSpinTest, WithoutTicketsOrBankedSpinsTheWheelRefusesAndShowsTheWaitingGroup) {
    // The first spin uses the only ticket and the other two go without, while all three draw on
    // the bank. The turns take game time but no device time, so nothing refills in between.
    for (int i = 0; i < 3; ++i) {
        SpinToTheEnd();
        giftDouble->Close();
    }
    EXPECT_EQ(tickets.Value(), 0) << "spins without a ticket never leave the counter negative";
    EXPECT_EQ(paid.size(), 3u);
    // Half a second covers a poll, which tells the button group that the wait has begun.
    fixture.host.StepSeconds(0.5);
    EXPECT_TRUE(bank.MustWait());
    EXPECT_FALSE(popup->buttonSpinGroup->groupActive->ActiveSelf());
    EXPECT_TRUE(popup->buttonSpinGroup->groupInactive->ActiveSelf());

    const float angle = popup->Angle();
    // Called directly, past the hidden buttons, so Spin itself has to refuse.
    popup->Spin();
    EXPECT_FALSE(popup->Spinning()) << "a late call, such as an advert's success, takes no fourth spin";
    fixture.host.StepSeconds(1);
    EXPECT_EQ(popup->Angle(), angle);

    // The empty bank waits 59 s, so a minute brings back one spin, and the next poll shows the
    // button again.
    DeviceClock::Advance(TimeSpan::FromSeconds(60));
    fixture.host.StepSeconds(0.5);
    EXPECT_TRUE(popup->buttonSpinGroup->groupActive->ActiveSelf());
    SpinToTheEnd();
    giftDouble->Close();
    EXPECT_EQ(paid.size(), 4u);
}

TEST_F(PopupSpinTest, TheSpinButtonIsFreeWithATicketAndOtherwiseAsksForAnAdvert) {
    GameObject* node = canvas->CreateChild("ButtonSpin");
    node->SetActive(false);
    auto* button = node->AddComponent<ButtonSpin>();
    button->spinCountData = &tickets;
    button->textView = node->CreateChild("Free");
    button->adsView = node->CreateChild("Advert");
    int free = 0, advert = 0;
    button->spinAction.Bind([&] { ++free; });
    button->watchRewardAndSpinAction.Bind([&] { ++advert; });
    node->SetActive(true);
    EXPECT_TRUE(button->textView->ActiveSelf());
    EXPECT_FALSE(button->adsView->ActiveSelf());
    button->OnClick();

    // The counter's change event redraws the button at once, so no frame is stepped before the
    // checks.
    tickets.SetValue(0);
    EXPECT_FALSE(button->textView->ActiveSelf());
    EXPECT_TRUE(button->adsView->ActiveSelf());
    button->OnClick();
    EXPECT_EQ(free, 1);
    EXPECT_EQ(advert, 1);
}

TEST_F(PopupSpinTest, TheOpeningButtonsRedDotNeedsTheLevelASpinAndATicketOrAnAdvert) {
    auto& level = fixture.MakeSaved<SavedDataIntObject>("LevelIndex", 0);
    GameObject* node = canvas->CreateChild("OpenSpin");
    node->SetActive(false);
    auto* button = node->AddComponent<ButtonOpenSpinPopupView>();
    button->redDot = node->CreateChild("RedDot");
    button->requireLevelIndex = 2;
    button->adsManager = &adsManager;
    button->spinCount = &tickets;
    button->levelIndex = &level;
    button->spinTimeDataStore = &bank;
    node->SetActive(true);
    EXPECT_FALSE(button->redDot->ActiveSelf()) << "below the level";

    // Reaching the required level exactly is enough.
    level.SetValue(2);
    EXPECT_TRUE(button->redDot->ActiveSelf()) << "a ticket and a banked spin";

    tickets.SetValue(0);
    EXPECT_TRUE(button->redDot->ActiveSelf()) << "no ticket, but an advert is loaded";

    for (int i = 0; i < 3; ++i) bank.OnUsedSpin();
    // Passing false says the bank was not waiting before, so the new wait is reported and the dot
    // redraws without a poll.
    bank.UpdateWaitStatus(false);
    EXPECT_FALSE(button->redDot->ActiveSelf()) << "the bank is empty";
}

TEST_F(PopupSpinTest, TheRingShowsHowFarTheNextSpinHasComeAndFillsAndFadesInALoop) {
    GameObject* node = canvas->CreateChild("Ring");
    node->SetActive(false);
    auto* ring = node->AddComponent<RingCenterAnim>();
    ring->imageView = node->CreateChild("Fill")->AddComponent<Image>();
    ring->glowRun = node->CreateChild("GlowRun")->AddComponent<Image>();
    ring->glowIdle = node->CreateChild("GlowIdle")->AddComponent<Image>();
    auto* control = node->AddComponent<RingCenterAnimControl>();
    control->ringCenterAnim = ring;
    control->spinTimeDataStore = &bank;
    // Three spins leave a wait of 59 s, and 15 s later 44 s of it remain, hence the 44 / 60 below.
    for (int i = 0; i < 3; ++i) bank.OnUsedSpin();
    DeviceClock::Advance(TimeSpan::FromSeconds(15));
    node->SetActive(true);
    EXPECT_NEAR(ring->percent, 44.f / 60, 1e-3) << "with T ahead, the share of the period still to wait";

    // 0.1 s goes to the fade in and 1 s of the 2 s fill has run: half a ring, with the glow half
    // way round.
    fixture.host.StepSeconds(1.1);
    EXPECT_NEAR(ring->imageView->FillAmount(), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(ring->imageView->color.a, 1);
    EXPECT_NEAR(ring->glowRun->Owner().GetTransform().LocalRotation(), -180, 20);
    // At 2.5 s the fill, which ended at 2.1 s, is full, and 0.4 s of the 0.65 s fade out has
    // passed.
    fixture.host.StepSeconds(1.4);
    EXPECT_FLOAT_EQ(ring->imageView->FillAmount(), 1);
    EXPECT_LT(ring->imageView->color.a, 1) << "fading out";
    // At 3.8 s the 3.75 s cycle has just begun again, so the fill is back near zero.
    fixture.host.StepSeconds(1.3);
    EXPECT_LT(ring->imageView->FillAmount(), 0.1f) << "and again from empty";
}

}  // namespace
}  // namespace ly
