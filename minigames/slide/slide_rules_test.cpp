/*
 * Checks the board rules without any view. Solvability is tested in two ways: on small boards by
 * listing every position that slides can reach, on larger ones by the inversion parity. Key and
 * BoardOf turn a shuffle order into the form that ReachableBoards stores, with 0 for the empty
 * cell.
 */
#include "platform/engine.h"
#include "minigames/slide/slide_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <set>
#include <unordered_set>

namespace ly::slide {
namespace {

// Each number becomes one base-16 digit, so keys are unique while numbers stay below 16 and there
// are at most 16 cells. A 3 x 3 board uses 36 of the 64 bits.
std::uint64_t Key(const std::vector<int>& board) {
    std::uint64_t key = 0;
    for (int number : board) key = key * 16 + static_cast<std::uint64_t>(number);
    return key;
}

// Every board reachable from the solved one by slides, keyed by its numbers in cell order (0 = empty).
std::unordered_set<std::uint64_t> ReachableBoards(int n) {
    std::vector<int> solved(static_cast<std::size_t>(n * n));
    for (int i = 0; i < n * n - 1; ++i) solved[static_cast<std::size_t>(i)] = i + 1;
    std::unordered_set<std::uint64_t> seen{Key(solved)};
    // A breadth-first search from the solved board. It ends because a board is queued only the
    // first time its key is seen.
    std::deque<std::vector<int>> queue{solved};
    while (!queue.empty()) {
        std::vector<int> board = queue.front();
        queue.pop_front();
        auto blank = static_cast<int>(std::find(board.begin(), board.end(), 0) - board.begin());
        Vector2Int e = CellOf(blank, n);
        for (Vector2Int d : {Vector2Int{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            Vector2Int q = e + d;
            if (q.x < 0 || q.y < 0 || q.x >= n || q.y >= n) continue;
            std::vector<int> next = board;
            // Swapping the blank with a neighbour is one slide; IndexOf turns the neighbour's cell
            // back into a position in the list.
            std::swap(next[static_cast<std::size_t>(blank)], next[static_cast<std::size_t>(IndexOf(q, n))]);
            if (seen.insert(Key(next)).second) queue.push_back(next);
        }
    }
    return seen;
}

// Appends the empty cell last, as MakeSolvable does, so both judge the same board.
std::vector<int> BoardOf(const std::vector<int>& order) {
    std::vector<int> board;
    for (int item : order) board.push_back(item + 1);
    board.push_back(0);
    return board;
}

TEST(SlideRules, CellOrderRunsFromTheTopLeft) {
    EXPECT_EQ(CellOf(0, 3), (Vector2Int{0, 2}));
    EXPECT_EQ(CellOf(5, 3), (Vector2Int{2, 1}));
    EXPECT_EQ(CellOf(8, 3), (Vector2Int{2, 0}));
    EXPECT_EQ(HomeCell(1, 4), (Vector2Int{0, 3}));
    // IndexOf must undo CellOf for every cell of a 4 x 4 board.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(IndexOf(CellOf(i, 4), 4), i);
}

TEST(SlideRules, ParityRepairSwapsTheFirstTwoTilesOfAnOddBoard) {
    std::vector<int> reversed = {7, 6, 5, 4, 3, 2, 1, 0};  // 8 7 6 ... 1: 28 inversions
    // An even count must leave the order untouched.
    MakeSolvable(reversed);
    EXPECT_EQ(reversed, (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));
    std::vector<int> one = {1, 0, 2, 3, 4, 5, 6, 7};  // 2 1 3 4 ...: 1 inversion
    MakeSolvable(one);
    EXPECT_EQ(one, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(SlideRules, EveryShuffleIsSolvable) {
    // The fixed seed makes each run test the same shuffles.
    std::mt19937 random(11);
    // Small sizes: the shuffled board is among those reachable from the solved one.
    for (int n : {2, 3}) {
        std::unordered_set<std::uint64_t> reachable = ReachableBoards(n);
        // Half of all arrangements are unreachable, so a missing parity repair would almost surely
        // show within 300 rounds.
        for (int round = 0; round < 300; ++round)
            EXPECT_TRUE(reachable.count(Key(BoardOf(GetShuffleIndexes(n, random))))) << n;
    }
    // Larger sizes: the count that decides solvability is even, and the order is a permutation.
    for (int n = 4; n <= 7; ++n)
        for (int round = 0; round < 100; ++round) {
            std::vector<int> order = GetShuffleIndexes(n, random);
            EXPECT_EQ(CountInversions(BoardOf(order)) % 2, 0);
            // The set drops duplicates, so a full size means that no item is repeated.
            std::set<int> items(order.begin(), order.end());
            EXPECT_EQ(items.size(), static_cast<std::size_t>(n * n - 1));
        }
}

TEST(SlideRules, TapsSlideTheLineUpToTheEmptyCell) {
    // 3 x 3 with the empty cell at (2, 0).
    auto isFree = [](Vector2Int p) { return p == Vector2Int{2, 0}; };
    auto moves = FindMoveData({0, 0}, 3, isFree);
    ASSERT_TRUE(moves);
    ASSERT_EQ(moves->size(), 2u);
    EXPECT_EQ((*moves)[0].from, (Vector2Int{0, 0}));
    EXPECT_EQ((*moves)[0].to, (Vector2Int{1, 0}));
    EXPECT_EQ((*moves)[1].from, (Vector2Int{1, 0}));
    EXPECT_EQ((*moves)[1].to, (Vector2Int{2, 0}));

    // The tap at (2, 2) moves that piece to (2, 1) and the one at (2, 1) to (2, 0), so the last
    // move fills the gap.
    auto column = FindMoveData({2, 2}, 3, isFree);
    ASSERT_TRUE(column);
    EXPECT_EQ(column->size(), 2u);
    EXPECT_EQ(column->back().to, (Vector2Int{2, 0}));

    // (1, 1) shares neither line with the gap.
    EXPECT_FALSE(FindMoveData({1, 1}, 3, isFree));
}

TEST(SlideRules, PiecesAreTheCentredSquareCropByRows) {
    // The crop is 300 square and starts at x = 100, so pieces are 100 wide. Piece 7 is row 2,
    // column 1: x = 100 + 100 = 200, y = 200.
    std::vector<Rect> pieces = CropPieces(500, 300, 3);
    ASSERT_EQ(pieces.size(), 8u);
    EXPECT_EQ(pieces[0], (Rect{100, 0, 100, 100}));
    EXPECT_EQ(pieces[2], (Rect{300, 0, 100, 100}));
    EXPECT_EQ(pieces[7], (Rect{200, 200, 100, 100}));
    // An empty picture still yields 8 rectangles, which BoardView::Build needs to index a piece
    // for each tile when there is no texture.
    EXPECT_EQ(CropPieces(0, 0, 3).size(), 8u);
}

}  // namespace
}  // namespace ly::slide
