/*
 * Checks the prize and bonus arithmetic and the short time text directly, then plays whole
 * challenges on a stepped clock. The fixture builds both popups, the bar, the markers and the area
 * by hand, and records what the labels and the double gift receive. A typical test starts a
 * challenge, steps to a chosen moment, and then clears the board, answers the offer or pauses. The
 * expected times follow from the 20-tile board: a limit of 48 seconds, a bonus of 15 and 900 gold.
 */
#include "connect/challenge/time_challenge_area.h"

#include <gtest/gtest.h>

#include "connect/board/board_test_fixture.h"

namespace ly {
namespace {

TEST(ChallengePrizeTest, TimeShrinksWithPrizesWonAndGoldFollowsTheTiles) {
    struct Case {
        int tiles;
        int seconds[3];  // after 0, 1 and 2 prizes won
        double gold;
    };
    // With 40 tiles the base is 57.6 and the extra part 80 seconds: 137.6, 97.6 and 57.6 are cut
    // to 137, 97 and 57.
    for (const Case& c :
         {Case{20, {48, 38, 28}, 900}, Case{40, {137, 97, 57}, 1800}, Case{60, {267, 177, 87}, 2700}})
        for (int won = 0; won < 3; ++won) {
            const ChallengePrize prize = TimeChallengeArea::PrizeFor(c.tiles, won);
            EXPECT_EQ(prize.seconds, c.seconds[won]) << c.tiles << " tiles, " << won << " won";
            EXPECT_EQ(prize.gold, c.gold);
        }
    // The reduction is capped at the whole extra part, so a fifth prize takes no more than the
    // second.
    EXPECT_EQ(TimeChallengeArea::PrizeFor(40, 5).seconds, 57) << "no less than the base";
    EXPECT_EQ(TimeChallengeArea::BonusSeconds(137), 21);
    EXPECT_EQ(TimeChallengeArea::BonusSeconds(57), 15);
}

TEST(ShortTimeFormatTest, MinutesAndSecondsEachOnlyWhenThere) {
    ShortTimeFormat format;
    // 137 is 2 whole minutes and 17 seconds left; 120 leaves no seconds and 45 no minutes, so that
    // part drops out.
    EXPECT_EQ(format.Format(137), "2 min 17 sec");
    EXPECT_EQ(format.Format(120), "2 min");
    EXPECT_EQ(format.Format(45), " 45 sec");
    EXPECT_EQ(format.Format(0), "");
}

class TimeChallengeTest : public BoardFixture {
protected:
    TimeChallengeTest() {
        GameObject* confirmNode = host.ActiveScene().CreateRoot("Confirm");
        confirmNode->SetActive(false);
        confirm = confirmNode->AddComponent<PopupConfirmChallenge>();
        confirm->setTimeView.Bind([this](int seconds) { shownSeconds = seconds; });
        confirm->setGoldView.Bind([this](const std::string& gold) { shownGold = gold; });
        GameObject* moreNode = host.ActiveScene().CreateRoot("MoreTime");
        moreNode->SetActive(false);
        moreTime = moreNode->AddComponent<PopupWantMoreTime>();
        moreTime->setTimeView.Bind([this](int seconds) { offeredSeconds = seconds; });

        GameObject* node = host.ActiveScene().CreateRoot("Challenge");
        node->SetActive(false);
        button = host.ActiveScene().CreateRoot("ChallengeButton");
        tutorial = host.ActiveScene().CreateRoot("ChallengeTutorial");
        GameObject* bar = host.ActiveScene().CreateRoot("ChallengeBar");
        progress = bar->AddComponent<TimeProgress>();
        area = node->AddComponent<TimeChallengeArea>();
        area->completedTutorialChallenge = &saved.MakeSaved<SavedDataBoolObject>("ChallengeTried");
        area->buttonView = button;
        area->timeProgress = progress;
        area->popupConfirmChallenge = confirm;
        area->popupWantMoreTime = moreTime;
        area->goldStore = &goldStore;
        area->levelIndex = &levelIndex;
        area->minLevelToWork = 3;
        area->tutorialView = tutorial;
        area->gotPrizeCount = &prizes;
        area->timeChallengeAreaInstance = &instance;
        // Keeps the amount and both callbacks instead of opening a popup, so a test chooses when
        // and how the prize is paid.
        area->openDoubleGift = [this](int amount, std::function<void()> closed,
                                      std::function<void()> doubled) {
            giftAmount = amount;
            giftClosed = std::move(closed);
            giftDoubled = std::move(doubled);
        };
        // Activated only now: Awake registers the area through the shared instance, which must
        // already be assigned.
        node->SetActive(true);
    }

    // A board of `tiles` tiles at a level where the challenge works, with the challenge confirmed.
    void StartChallenge(const std::vector<std::string>& rows) {
        // Level 5 is above the minimum of 3 set in the constructor, so the board offers the
        // button.
        levelIndex.SetValue(5);
        // The board has to be placed and announced first, because the press works out the prize
        // from its showing tiles.
        PlaceBoard(rows);
        area->OnBoardGenerate(board);
        area->OnPressChallenge();
        ASSERT_TRUE(confirm->Showing());
        confirm->PressOk();
        ASSERT_EQ(area->ShowingMode(), ShowingModeEnum::Progress);
    }

    MoneyStoreObject& goldStore = saved.MakeSaved<MoneyStoreObject>("ChallengeGold");
    SavedDataIntObject& levelIndex = saved.MakeSaved<SavedDataIntObject>("Level");
    SavedDataIntObject& prizes = saved.MakeSaved<SavedDataIntObject>("ChallengePrizes");
    TimeChallengeAreaInstance& instance = AssetRegistry::Create<TimeChallengeAreaInstance>("ChallengeArea");
    PopupConfirmChallenge* confirm = nullptr;
    PopupWantMoreTime* moreTime = nullptr;
    TimeProgress* progress = nullptr;
    TimeChallengeArea* area = nullptr;
    GameObject* button = nullptr;
    GameObject* tutorial = nullptr;
    // -1 means not called yet, which no real time or prize gives.
    int shownSeconds = -1, offeredSeconds = -1, giftAmount = -1;
    std::string shownGold;
    std::function<void()> giftClosed, giftDoubled;
};

// Four rows of five letters, hence the 20 tiles on which the expected times rest.
const std::vector<std::string> k20Tiles{"abcde", "edcba", "abcde", "edcba"};

TEST_F(TimeChallengeTest, BelowItsLevelNeitherButtonNorBarShows) {
    levelIndex.SetValue(1);
    PlaceBoard(k20Tiles);
    area->OnBoardGenerate(board);
    EXPECT_EQ(area->ShowingMode(), ShowingModeEnum::None);
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_FALSE(progress->Owner().ActiveSelf());
    EXPECT_EQ(instance.Instance(), area);
}

TEST_F(TimeChallengeTest, AChallengeClearedInTimePaysItsPrizeThroughTheDoubleGift) {
    StartChallenge(k20Tiles);
    EXPECT_EQ(shownSeconds, 48);
    EXPECT_EQ(shownGold, Money(900).ToString());
    EXPECT_TRUE(prizes.Value() == 0);
    EXPECT_TRUE(area->completedTutorialChallenge->Value());
    EXPECT_FALSE(tutorial->ActiveSelf());
    EXPECT_TRUE(progress->Owner().ActiveSelf());
    EXPECT_FALSE(button->ActiveSelf());

    host.StepSeconds(30);
    EXPECT_NEAR(progress->Time(), 18, 0.1);
    area->OnLevelCleared();
    EXPECT_EQ(area->ShowingMode(), ShowingModeEnum::None);
    EXPECT_EQ(prizes.Value(), 1);
    // Just past the half-second delay before the gift is offered.
    host.StepSeconds(0.6);
    ASSERT_EQ(giftAmount, 900);
    const double before = goldStore.Money();
    giftDoubled();
    EXPECT_DOUBLE_EQ(goldStore.Money() - before, 1800);
}

TEST_F(TimeChallengeTest, OutOfTimeTheExtraTimeIsOfferedOnceAndWithoutItTheChallengeIsLost) {
    StartChallenge(k20Tiles);
    // Half a second past the limit, enough for the clock to drop below zero and the offer to open.
    host.StepSeconds(48.5);
    ASSERT_TRUE(moreTime->Showing());
    EXPECT_EQ(offeredSeconds, 15);
    moreTime->PressCancel();
    // The countdown polls for the answer once a frame, so the mode changes only after a step.
    host.StepSeconds(0.1);
    EXPECT_EQ(area->ShowingMode(), ShowingModeEnum::None);
    // The mode is no longer Progress, so clearing the board now finds no challenge to pay.
    area->OnLevelCleared();
    host.StepSeconds(1);
    EXPECT_EQ(giftAmount, -1) << "a lost challenge pays nothing";
}

TEST_F(TimeChallengeTest, ARescueWithExtraTimeCanStillWin) {
    StartChallenge(k20Tiles);
    host.StepSeconds(48.5);
    ASSERT_TRUE(moreTime->Showing());
    area->OnLevelCleared();  // cleared while the offer waits, at time 0: nothing is paid
    host.StepSeconds(1);
    EXPECT_EQ(giftAmount, -1);

    // The unpaid round added no prize, so the limit is 48 seconds again.
    StartChallenge(k20Tiles);
    host.StepSeconds(48.5);
    moreTime->OnWatchedAds();
    host.StepSeconds(5);
    EXPECT_EQ(area->ShowingMode(), ShowingModeEnum::Progress);
    EXPECT_NEAR(progress->Time(), 10, 0.2) << "the bonus clock runs";
    area->OnLevelCleared();
    host.StepSeconds(0.6);
    EXPECT_EQ(giftAmount, 900);
    // More than the 10 seconds that were left, so a countdown still running would have ended by
    // now.
    host.StepSeconds(11);
    EXPECT_FALSE(moreTime->Showing()) << "extra time is offered once";
}

TEST_F(TimeChallengeTest, AMiniGameFreezesTheClockAndHidesTheBar) {
    StartChallenge(k20Tiles);
    host.StepSeconds(10);
    const float left = progress->Time();
    area->Pause();
    // The second call must not overwrite the remembered mode with the hidden one.
    area->Pause();
    EXPECT_FALSE(progress->Owner().ActiveSelf());
    host.StepSeconds(20);
    area->Resume();
    EXPECT_EQ(area->ShowingMode(), ShowingModeEnum::Progress);
    EXPECT_TRUE(progress->Owner().ActiveSelf());
    host.StepFrames(1);
    EXPECT_NEAR(progress->Time(), left, 0.05);
}

TEST_F(TimeChallengeTest, TheButtonsPointerShowsUntilTheFirstPress) {
    levelIndex.SetValue(5);
    PlaceBoard(k20Tiles);
    area->OnBoardGenerate(board);
    EXPECT_TRUE(tutorial->ActiveSelf());
    area->OnPressChallenge();
    // The press alone marks the tutorial as done; closing without confirming does not undo it.
    confirm->Close();
    EXPECT_FALSE(tutorial->ActiveSelf());
    EXPECT_EQ(area->ShowingMode(), ShowingModeEnum::Button) << "closing the confirmation starts nothing";
    area->OnBoardGenerate(board);
    EXPECT_FALSE(tutorial->ActiveSelf()) << "and stays hidden on later boards";
}

}  // namespace
}  // namespace ly
