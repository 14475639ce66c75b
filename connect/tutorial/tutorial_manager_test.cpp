/*
 * Steps time over small boards to check when the hand appears, what ends a demonstration and how
 * showings are counted. MakeTutorial must follow PlaceBoard, as it hands the current board to the
 * manager. The hand's active state tells whether a demonstration is running, and the saved count
 * tells whether one has ended.
 */
#include "connect/tutorial/tutorial_manager.h"

#include <gtest/gtest.h>

#include "connect/board/board_test_fixture.h"

namespace ly {
namespace {

class TutorialTest : public BoardFixture {
protected:
    TutorialManager& MakeTutorial() {
        GameObject* node = host.ActiveScene().CreateRoot("Tutorial");
        // Inactive while it is set up, since enabling it reads the saved count and starts the
        // watch.
        node->SetActive(false);
        hand = host.ActiveScene().CreateRoot("Hand");
        auto* tutorial = node->AddComponent<TutorialManager>();
        tutorial->dataStore = &saved.store;
        tutorial->handPointer = hand;
        tutorial->pointAnimPress.Bind([this] { ++taps; });
        tutorial->Init(board);
        node->SetActive(true);
        return *tutorial;
    }

    // The two hinted tiles, which the hand demonstrates.
    std::vector<CellView*> Hinted() const {
        std::vector<CellView*> hinted;
        for (CellView* cell : Cells())
            if (cell->ShowingHint() && cell->Showing()) hinted.push_back(cell);
        return hinted;
    }

    GameObject* hand = nullptr;
    int taps = 0;
};

TEST_F(TutorialTest, TheHandShowsAfterAnIdleMomentAndStopsOnceThePairIsLinked) {
    PlaceBoard({"abcd", "abcd"});
    TutorialManager& tutorial = MakeTutorial();
    host.StepSeconds(1.3);
    EXPECT_FALSE(hand->ActiveSelf());
    // 1.7 seconds in all, just past the first wait of 1.5.
    host.StepSeconds(0.4);
    ASSERT_TRUE(hand->ActiveSelf()) << "shown 1.5 s into an untouched board";
    const auto pair = Hinted();
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(hand->GetTransform().Position(), pair[0]->WorldPosition());
    // A press of 0.3 and a slide of 0.7 seconds put the second tap about one second after the hand
    // appears.
    host.StepSeconds(1.2);
    EXPECT_GE(taps, 2) << "a tap on the first tile, a slide, a tap on the second";
    EXPECT_EQ(tutorial.ShowTutCount(), 0) << "a showing counts once it ends";

    board->ForceDestroyCells(pair[0], pair[1]);  // the player links the pair
    host.StepSeconds(0.1);
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_EQ(tutorial.ShowTutCount(), 1);
}

TEST_F(TutorialTest, AReshuffleEndsTheDemonstrationAlsoWhenTheTwoTilesComeOutEqualAgain) {
    PlaceBoard({"abcd", "abcd"});
    TutorialManager& tutorial = MakeTutorial();
    host.StepSeconds(1.8);
    const auto pair = Hinted();
    ASSERT_EQ(pair.size(), 2u);
    ASSERT_TRUE(hand->ActiveSelf());
    // What a reshuffle leaves when it deals these two tiles one picture again: no markers.
    for (CellView* cell : pair) cell->SetShowingHint(false);
    // With both markers gone the demonstration counts as finished, although the pictures still
    // match.
    host.StepSeconds(0.1);
    EXPECT_EQ(tutorial.ShowTutCount(), 1) << "that showing ended";
}

TEST_F(TutorialTest, ANewBoardEndsTheDemonstrationOnTheOneThatWent) {
    PlaceBoard({"abcd", "abcd"});
    TutorialManager& tutorial = MakeTutorial();
    host.StepSeconds(1.8);
    ASSERT_TRUE(hand->ActiveSelf());
    DestroyImmediate(&board->Owner());  // the next level replaces the board mid-demonstration
    PlaceBoard({"ab", "ab"});
    // Empties the list of demonstrated cells, so the running slide stops without reading the
    // destroyed ones.
    tutorial.Init(board);
    host.StepSeconds(0.2);
    EXPECT_FALSE(hand->ActiveSelf());
}

TEST_F(TutorialTest, ATouchRestartsTheWait) {
    PlaceBoard({"abcd", "abcd"});
    MakeTutorial();
    host.StepSeconds(1.2);
    TapSquare({0, 0});
    // 2.4 seconds since the start but only 1.2 since the touch, so the hand is still hidden; the
    // next half second passes 1.5.
    host.StepSeconds(1.2);
    EXPECT_FALSE(hand->ActiveSelf());
    host.StepSeconds(0.5);
    EXPECT_TRUE(hand->ActiveSelf());
}

TEST_F(TutorialTest, AtMostThreeShowingsEverAlsoAfterARestartAndABoardWithoutAPairStillCounts) {
    PlaceBoard({"ab", "ba"});  // each pair needs four segments round the outside
    // Not a single linkable pair: each showing ends at once and still counts.
    TutorialManager& tutorial = MakeTutorial();
    // The three waits add up to 9.5 seconds even when taken one after another, so 12 is enough for
    // all of them.
    host.StepSeconds(12);
    EXPECT_EQ(tutorial.ShowTutCount(), TutorialManager::TargetShowTutCount);
    EXPECT_FALSE(hand->ActiveSelf());

    tutorial.Owner().SetActive(false);
    tutorial.Owner().SetActive(true);  // as after a restart: the saved count stops it
    host.StepSeconds(10);
    EXPECT_EQ(tutorial.ShowTutCount(), TutorialManager::TargetShowTutCount);
    // A showing without a pair ends before the first press.
    EXPECT_EQ(taps, 0);
}

// The wait grows by five thirds of a second per showing: for two, 2 / 3 * 5 + 1.5 is about 4.83.
TEST(TutorialWaitTest, EachShowingWaitsLonger) {
    EXPECT_FLOAT_EQ(TutorialManager::WaitLimit(0), 1.5f);
    EXPECT_NEAR(TutorialManager::WaitLimit(1), 3.1667f, 1e-3f);
    EXPECT_NEAR(TutorialManager::WaitLimit(2), 4.8333f, 1e-3f);
}

}  // namespace
}  // namespace ly
