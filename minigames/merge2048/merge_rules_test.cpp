/*
 * Checks the 2048 rules on small hand-written boards, without a scene. MoveRow chains the rules
 * into a whole move, from targets through merges to gold, so that the row cases cover how they fit
 * together. The remaining tests call single rules and concentrate on limits: the swipe threshold,
 * ties, refused directions, the spawn odds and the wrap of the colour table.
 */
#include "platform/engine.h"
#include "minigames/merge2048/merge_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace ly::merge2048 {
namespace {

// One move of a single row (y = 0) of a 4-wide board, written left to right with 0 for a free cell:
// every tile goes to its target, then tiles sharing a cell merge as the game's merge pass does.
// Returns the row after the move and the gold the merges pay.
std::pair<std::vector<int>, float> MoveRow(const std::vector<int>& row, Vector2Int dir) {
    int n = static_cast<int>(row.size());
    std::vector<Tile> tiles;
    for (int x = 0; x < n; ++x)
        if (row[static_cast<std::size_t>(x)] != 0)
            tiles.push_back({{x, 0}, row[static_cast<std::size_t>(x)]});
    // Lookups read the row as it was before the move, so changing the cells of moved one by one
    // cannot affect later targets.
    auto numberAt = [&](Vector2Int p) -> std::optional<int> {
        if (p.y != 0 || row[static_cast<std::size_t>(p.x)] == 0) return std::nullopt;
        return row[static_cast<std::size_t>(p.x)];
    };
    std::vector<Tile> moved = tiles;
    for (Tile& tile : moved) tile.cell = TargetCell(tile.cell, tile.number, dir, n, numberAt);
    float gold = 0;
    std::vector<bool> moving(moved.size(), false);
    while (auto pair = FindMergePair(moved, moving)) {
        moved[pair->first].number *= 2;
        gold += MergeReward(moved[pair->first].number);
        // The second index is always the larger, so erasing it leaves the first one valid. The
        // flags must shrink along with the tiles; they are all false, so dropping the last one is
        // enough.
        moved.erase(moved.begin() + static_cast<std::ptrdiff_t>(pair->second));
        moving.pop_back();
    }
    std::vector<int> after(row.size(), 0);
    for (const Tile& tile : moved) after[static_cast<std::size_t>(tile.cell.x)] = tile.number;
    return {after, gold};
}

TEST(MergeRules, RowsSlideAndMergeOncePerMove) {
    struct Case {
        std::vector<int> row;
        Vector2Int dir;
        std::vector<int> after;
        float gold;
    };
    // The row 2 2 4 moved right ends as 4 4, not 8, because a tile made by a merge cannot merge
    // again in the same move. The rows of three 2s show that the pair nearest the edge merges
    // first, whichever edge that is.
    const Case cases[] = {
        {{2, 2, 2, 2}, {1, 0}, {0, 0, 4, 4}, 4},  {{2, 2, 4, 0}, {1, 0}, {0, 0, 4, 4}, 2},
        {{4, 4, 8, 0}, {-1, 0}, {8, 8, 0, 0}, 4}, {{2, 0, 0, 2}, {-1, 0}, {4, 0, 0, 0}, 2},
        {{2, 2, 2, 0}, {1, 0}, {0, 0, 2, 4}, 2},  {{2, 2, 2, 0}, {-1, 0}, {4, 2, 0, 0}, 2},
        {{8, 4, 2, 2}, {-1, 0}, {8, 4, 4, 0}, 2}, {{2, 4, 8, 16}, {-1, 0}, {2, 4, 8, 16}, 0},
    };
    for (const Case& c : cases) {
        auto [after, gold] = MoveRow(c.row, c.dir);
        EXPECT_EQ(after, c.after) << DirectionText(c.dir);
        EXPECT_FLOAT_EQ(gold, c.gold);
    }
}

TEST(MergeRules, ColumnsTargetTheirOwnEdge) {
    // Column x = 1 of a 4 x 4 board holding 2 at y = 0 and 2 at y = 3.
    std::map<std::pair<int, int>, int> cells = {{{1, 0}, 2}, {{1, 3}, 2}};
    auto numberAt = [&](Vector2Int p) -> std::optional<int> {
        auto it = cells.find({p.x, p.y});
        return it == cells.end() ? std::nullopt : std::optional(it->second);
    };
    // The tile at y = 0 sees one equal tile ahead, so it has 1 - 1 = 0 tiles in front and goes to
    // y = 3. The one already there stays, and the shared cell marks the merge.
    EXPECT_EQ(TargetCell({1, 0}, 2, {0, 1}, 4, numberAt), (Vector2Int{1, 3}));
    EXPECT_EQ(TargetCell({1, 3}, 2, {0, 1}, 4, numberAt), (Vector2Int{1, 3}));
    EXPECT_EQ(TargetCell({1, 3}, 2, {0, -1}, 4, numberAt), (Vector2Int{1, 0}));
}

TEST(MergeRules, WrongDirectionsAreRefused) {
    // The absolute steps must add up to 1; these add up to 2, 0 and 2.
    for (Vector2Int dir : {Vector2Int{1, 1}, {0, 0}, {2, 0}}) {
        try {
            CheckDirection(dir);
            ADD_FAILURE() << "accepted " << DirectionText(dir);
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "Direction is WRONG: " + DirectionText(dir));
        }
    }
    EXPECT_EQ(DirectionText({1, -1}), "(1, -1)");
}

TEST(MergeRules, SwipesReadPastAFifthOfACell) {
    // The threshold itself does not count as a swipe.
    EXPECT_EQ(SwipeDirection({0.2f, 0}), std::nullopt);
    EXPECT_EQ(SwipeDirection({0.21f, 0}), (Vector2Int{1, 0}));
    EXPECT_EQ(SwipeDirection({-0.5f, 0.1f}), (Vector2Int{-1, 0}));
    // A tie between the axes reads as vertical.
    EXPECT_EQ(SwipeDirection({0.3f, 0.3f}), (Vector2Int{0, 1}));
    EXPECT_EQ(SwipeDirection({0.3f, -0.3f}), (Vector2Int{0, -1}));
}

TEST(MergeRules, NewTilesAreTwoOrFourUntilTheBoardHoldsHugeTiles) {
    EXPECT_EQ(SpawnBase(2, 4), 2);
    EXPECT_EQ(SpawnBase(1 << 15, 4), 2);
    EXPECT_EQ(SpawnBase(1 << 16, 4), 4);
    // On a 3 x 3 board the base grows sooner: log2(1024) = 10, and 10 + 2 - 9 = 3 gives 2 to the
    // power 3 = 8.
    EXPECT_EQ(SpawnBase(1 << 10, 3), 8);
    EXPECT_EQ(SpawnValue(2, 0.1f), 4);
    // The draw counts as lucky up to and including 0.1, so a value just above it gives the plain
    // base.
    EXPECT_EQ(SpawnValue(2, 0.10001f), 2);
    EXPECT_EQ(SpawnValue(2, 0.f), 4);
}

TEST(MergeRules, FreeCellsAndGameOver) {
    std::vector<Tile> tiles = {{{1, 0}, 2}, {{0, 1}, 4}};
    EXPECT_EQ(FreeCells(tiles, 2), (std::vector<Vector2Int>{{0, 0}, {1, 1}}));

    // Full 2 x 2 boards: equal values on a diagonal only is over, an equal neighbour pair is not.
    std::vector<Tile> diagonal = {{{0, 0}, 2}, {{1, 1}, 2}, {{1, 0}, 4}, {{0, 1}, 4}};
    EXPECT_TRUE(IsGameOvered(diagonal, 2));
    std::vector<Tile> pair = {{{0, 0}, 2}, {{1, 0}, 2}, {{0, 1}, 4}, {{1, 1}, 8}};
    EXPECT_FALSE(IsGameOvered(pair, 2));
    // These two tiles leave two cells free, which rules out the end before any neighbours are
    // compared.
    EXPECT_FALSE(IsGameOvered(tiles, 2));
}

TEST(MergeRules, ColoursFollowTheExponentAndWrap) {
    EXPECT_EQ(ColorIndex(2, 12), 1);
    EXPECT_EQ(ColorIndex(4, 12), 2);
    EXPECT_EQ(ColorIndex(2048, 12), 11);
    // The exponent of 4096 is 12, one past the last index of a table of 12, so it starts again at
    // 0.
    EXPECT_EQ(ColorIndex(4096, 12), 0);
}

}  // namespace
}  // namespace ly::merge2048
