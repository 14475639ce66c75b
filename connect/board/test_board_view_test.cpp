/*
 * Plays one pair on a board that only TestBoardView sets up, then destroys the board and looks at
 * what the save store still holds.
 */
#include "connect/board/test_board_view.h"

#include "connect/board/board_test_fixture.h"

namespace ly {
namespace {

using TestBoardViewTest = BoardFixture;

TEST_F(TestBoardViewTest, ATemplateWithItIsPlayableAloneAndLeavesNoSavedBoardBehind) {
    BoardView& placed = AttachBoard(Squares({"aabb", "ccdd"}));
    placed.Owner().AddComponent<TestBoardView>();
    host.StepSeconds(1);
    const CouplePick pick = placed.GetCoupleCells();
    ASSERT_TRUE(pick.found) << "set up and dealt without a level generator";
    const int before = ShowingCount();
    host.Tap(Store().CameraView()->WorldToScreenPoint(pick.cell1->WorldPosition()).XY());
    host.Tap(Store().CameraView()->WorldToScreenPoint(pick.cell2->WorldPosition()).XY());
    host.StepSeconds(0.5);
    EXPECT_EQ(ShowingCount(), before - 2);

    // Saving here puts a record under the key first; otherwise the last check could pass because
    // nothing had been written.
    placed.SaveData();
    ASSERT_NE(saved.store.dict.Find(SavedBoard::CurrentDataKey), nullptr);
    // The board reference is dead after this call, so the rest reads only the store.
    DestroyImmediate(&placed.Owner());
    const SavedValue* left = saved.store.dict.Find(SavedBoard::CurrentDataKey);
    EXPECT_TRUE(!left || IsNull(*left)) << "cleaned when destroyed";
}

}  // namespace
}  // namespace ly
