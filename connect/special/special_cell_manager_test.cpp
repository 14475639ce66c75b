/*
 * Plays the rich couple's offer on a board from the fixture, stepping the host's time. Most cases
 * first clear pairs until the manager marks a couple, then end the offer in one way: removal,
 * timeout, unlock or reshuffle. They judge the outcome by the marks, the offer's state and the
 * change in gold since the couple appeared. The last case needs no board and drives an info bar
 * view straight from the offer.
 */
#include "connect/special/special_cell_manager.h"

#include <gtest/gtest.h>

#include "connect/board/board_test_fixture.h"
#include "connect/special/item_view.h"
#include "platform/engine/animator.h"
#include "platform/engine/asset.h"
#include "platform/engine/game_object.h"
#include "platform/engine/image.h"
#include "platform/engine/math.h"
#include "platform/engine/random.h"

namespace ly {
namespace {

// 48 tiles: twelve pictures, four of each, so pairs can be removed without leaving an odd tile.
const std::vector<std::string> kBoard{"abcdefgh", "ijklabcd", "efghijkl", "abcdefgh", "ijklabcd", "efghijkl"};

class SpecialCoupleTest : public BoardFixture {
protected:
    static constexpr double kPrize = 200;
    static constexpr float kTimeShow = 20;

    // The manager gets its settings here but no board; its run begins when a test calls Init.
    // goldData stays unset, so the prize can only arrive through the living board.
    SpecialCoupleTest() {
        item.gold = kPrize;
        GameObject* node = host.ActiveScene().CreateRoot("Special");
        manager = node->AddComponent<SpecialCellManager>();
        manager->item = &item;
        manager->minCellCountToShow = 20;
        manager->timeShow = kTimeShow;
        manager->dollarFlyUpController = &coins;
        manager->callBackWhenShow.Bind([this] { ++shown; });
        item.OnHide().Subscribe([this] { ++hidden; });
    }

    // Removes linkable pairs, as a player would, until the couple is marked.
    void PlayUntilMarked() {
        // A fixed seed makes the random start limit and the shuffled choice of couple repeatable.
        Random::Seed(5);
        PlaceBoard(kBoard);
        manager->Init(board);
        // The limit lies between 24 and 38.4 of the 48 tiles, so 5 to 13 removals reach it; 30
        // moves is just a bound that keeps a failing run from looping on.
        for (int move = 0; move < 30 && !item.Showing(); ++move) {
            const CouplePick pick = board->GetCoupleCells();
            ASSERT_TRUE(pick.found);
            board->ForceDestroyCells(pick.cell1, pick.cell2);
            // Gives the manager's routine frames in which to count the tiles again.
            host.StepSeconds(0.05);
        }
        ASSERT_TRUE(item.Showing());
        couple = Marked();
        ASSERT_EQ(couple.size(), 2u);
        std::vector<Vector2Int> path;
        EXPECT_EQ(couple[0]->IconIndex(), couple[1]->IconIndex());
        EXPECT_FALSE(board->CheckHaveLink(couple[0]->WorldPosition(), couple[1]->WorldPosition(), path))
            << "the couple cannot be linked when it is chosen";
        // Read after the clearing moves, so later differences hold only what happens once the
        // couple is marked.
        goldBefore = gold.Value();
    }

    std::vector<CellView*> Marked() const {
        std::vector<CellView*> marked;
        // A removed tile may keep its mark, so it has to be showing to count.
        for (CellView* cell : Cells())
            if (cell->IsSpecial() && cell->Showing()) marked.push_back(cell);
        return marked;
    }

    // An asset, as in the game: it outlives the scene whose views follow it.
    DestroyRichCoupleItem& item = AssetRegistry::Create<DestroyRichCoupleItem>("RichCouple");
    SpecialCellManager* manager = nullptr;
    std::vector<CellView*> couple;
    double goldBefore = 0;
    int shown = 0, hidden = 0;
};

TEST_F(SpecialCoupleTest, TheCoupleRemovedInTimeBurstsIntoItsPrize) {
    PlayUntilMarked();
    EXPECT_EQ(shown, 1);
    // Ten of the twenty seconds, so the offer is still running when the couple goes.
    host.StepSeconds(kTimeShow / 2);
    std::vector<double> credited;
    gold.OnDataChanged.Subscribe([&](double value) { credited.push_back(value); });
    board->ForceDestroyCells(couple[0], couple[1]);
    // The removal only sets a flag; the routine needs a frame to see it and pay.
    host.StepSeconds(0.1);
    EXPECT_FALSE(item.Showing());
    // No coin generator in this scene: every coin lands at once, a twentieth of the prize each.
    ASSERT_EQ(credited.size(), 2u * SpecialCellManager::CoinsPerTile);
    EXPECT_DOUBLE_EQ(credited.front() - goldBefore, kPrize / 20);
    EXPECT_DOUBLE_EQ(gold.Value() - goldBefore, kPrize);
}

TEST_F(SpecialCoupleTest, OutOfTimeTheMarksGoAndNothingIsPaid) {
    PlayUntilMarked();
    std::vector<float> remaining;
    item.OnTimePercentUpdated().Subscribe([&](float percent) { remaining.push_back(percent); });
    // Half a second beyond the limit, so the run has certainly passed its last frame.
    host.StepSeconds(kTimeShow + 0.5);
    EXPECT_FALSE(item.Showing());
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(Marked().empty());
    ASSERT_FALSE(remaining.empty());
    EXPECT_GT(remaining.front(), remaining.back()) << "the timer runs down";
    // The manager has forgotten the couple by now, so removing the same two tiles must pay
    // nothing.
    board->ForceDestroyCells(couple[0], couple[1]);
    host.StepSeconds(0.5);
    EXPECT_DOUBLE_EQ(gold.Value(), goldBefore);
}

TEST_F(SpecialCoupleTest, UnlockingRemovesTheCoupleAMomentLaterAndPays) {
    PlayUntilMarked();
    int collected = 0;
    board->OnBoardCollectCells().Subscribe([&](ICellView*, ICellView*) { ++collected; });
    item.Unlock();
    // 0.375 seconds, half of the delay; the next step brings the total to 1.125, well past 0.75.
    host.StepSeconds(SpecialCellManager::UnlockDelaySeconds / 2);
    EXPECT_TRUE(couple[0]->Showing()) << "not yet";
    host.StepSeconds(SpecialCellManager::UnlockDelaySeconds);
    EXPECT_FALSE(couple[0]->Showing());
    EXPECT_FALSE(couple[1]->Showing());
    EXPECT_EQ(collected, 1);
    EXPECT_FALSE(GreenShowing()) << "no line is drawn for an unlocked couple";
    EXPECT_DOUBLE_EQ(gold.Value() - goldBefore, kPrize);
}

TEST_F(SpecialCoupleTest, WhileTheOffersAdvertShowsTheClockStandsSoALateUnlockStillPays) {
    PlayUntilMarked();
    // Leaves two seconds on the clock, far fewer than the fifteen that pass while it is held.
    host.StepSeconds(kTimeShow - 2);
    manager->HoldClock(true);  // the advert opens
    host.StepSeconds(15);
    EXPECT_TRUE(item.Showing()) << "the time has not run out under the advert";
    // The unlock is recorded at once, so the hold can be released straight afterwards without
    // losing it.
    item.Unlock();  // earned
    manager->HoldClock(false);
    host.StepSeconds(2 * SpecialCellManager::UnlockDelaySeconds);
    EXPECT_FALSE(couple[0]->Showing());
    EXPECT_DOUBLE_EQ(gold.Value() - goldBefore, kPrize);
}

TEST_F(SpecialCoupleTest, AReshuffleMovesTheMarksAndKeepsTheClock) {
    PlayUntilMarked();
    host.StepSeconds(kTimeShow / 2);
    // Give the couple's tiles different pictures, as a reshuffle may.
    couple[1]->SetIconIndex(couple[0]->IconIndex() == 0 ? 1 : 0);
    // Changing one tile takes two pictures with, say, two tiles each to one and three; giving
    // another tile the first picture brings both back to two.
    for (CellView* cell : Cells())
        if (cell != couple[0] && cell != couple[1] && cell->Showing() &&
            cell->IconIndex() == couple[1]->IconIndex()) {
            cell->SetIconIndex(couple[0]->IconIndex());  // keep every picture even
            break;
        }
    // The routine compares the couple's pictures once a frame, so it needs a moment to move the
    // marks.
    host.StepSeconds(0.1);
    ASSERT_TRUE(item.Showing()) << "another unlinkable couple carries the offer";
    const auto moved = Marked();
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0]->IconIndex(), moved[1]->IconIndex());
    // About 20.1 seconds have passed since the marks appeared. A clock restarted by the reshuffle
    // would have run only half its time and the offer would still show.
    host.StepSeconds(kTimeShow / 2);
    EXPECT_FALSE(item.Showing()) << "the clock went on from where it was";
}

TEST_F(SpecialCoupleTest, SmallBoardsGetNoCouple) {
    manager->minCellCountToShow = 100;
    PlaceBoard(kBoard);
    // 48 tiles are below the minimum of 100, so the run ends at once and the removals that follow
    // cannot start an offer.
    manager->Init(board);
    for (int move = 0; move < 20; ++move) {
        const CouplePick pick = board->GetCoupleCells();
        if (!pick.found) break;
        board->ForceDestroyCells(pick.cell1, pick.cell2);
        host.StepSeconds(0.05);
    }
    EXPECT_EQ(shown, 0);
}

TEST_F(SpecialCoupleTest, TheInfoBarFollowsTheOffer) {
    GameObject* bar = host.ActiveScene().CreateRoot("InfoBar");
    // The bar stays inactive until its view is complete, because Init does nothing for a view
    // without a target.
    bar->SetActive(false);
    // A sibling placed ahead of the view, so that moving to the front can be seen.
    bar->AddChild(GameObject::Create("Other"));
    GameObject* viewNode = bar->AddChild(GameObject::Create("Couple"));
    viewNode->SetActive(false);  // item views are initialised inactive too
    auto* view = viewNode->AddComponent<infobar::ItemView>();
    view->target = &item;
    view->percentView = viewNode->AddComponent<Image>();
    view->anim = viewNode->AddComponent<Animator>();
    view->anim->AddClip({"Show", 0.2f, false, {}, {}});
    view->anim->AddClip({"Hide", 0.2f, false, {}, {}});
    view->anim->MapTrigger("Show", "Show");
    view->anim->MapTrigger("Hide", "Hide");
    bar->AddComponent<infobar::InfoBarView>();
    bar->SetActive(true);
    viewNode->SetActive(true);
    item.Show();
    host.StepFrames(1);
    EXPECT_EQ(view->anim->CurrentClip(), "Show");
    EXPECT_EQ(bar->GetChild(0), viewNode) << "a shown offer comes first";
    item.UpdateTimeRemain(0.25f);
    EXPECT_FLOAT_EQ(view->percentView->FillAmount(), 0.25f);
    int unlocked = 0;
    item.OnUnlock().Subscribe([&] { ++unlocked; });
    // The press travels from the view to the offer, whose event is what the manager listens to.
    view->Unlock();
    EXPECT_EQ(unlocked, 1);
}

}  // namespace
}  // namespace ly
