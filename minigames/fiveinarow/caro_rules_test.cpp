/*
 * Checks the win test on small hand-made boards: one test pins which stones are returned and in
 * what order, the other only who wins, if anyone.
 */
#include "platform/engine.h"
#include "minigames/fiveinarow/caro_rules.h"

#include <gtest/gtest.h>

namespace ly::caro {
namespace {

std::vector<PlacedStone> Stones(CellType type, std::initializer_list<Vector2Int> cells) {
    std::vector<PlacedStone> stones;
    for (Vector2Int p : cells) stones.push_back({p, type});
    return stones;
}

TEST(CaroRules, FallingDiagonalIsFoundFromItsTopEnd) {
    // Listed out of line order, so the first stones start walks that stop short: from (5, 5) the
    // walk right and down ends at (7, 3) after three stones. The five are found from (3, 7), as
    // indexes 2, 3, 0, 4, 1.
    std::vector<PlacedStone> stones = Stones(CellType::O, {{5, 5}, {7, 3}, {3, 7}, {4, 6}, {6, 4}});
    std::optional<WinLine> line = FindWinLine(stones, 15);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->winner, CellType::O);
    std::vector<Vector2Int> cells;
    for (std::size_t i : line->stones) cells.push_back(stones[i].position);
    EXPECT_EQ(cells, (std::vector<Vector2Int>{{3, 7}, {4, 6}, {5, 5}, {6, 4}, {7, 3}}));
}

TEST(CaroRules, LinesOfFiveOrMoreWinAndBrokenOrMixedLinesDoNot) {
    struct Case {
        std::vector<PlacedStone> stones;
        std::optional<CellType> winner;
    };
    std::vector<PlacedStone> mixed = Stones(CellType::X, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    // The O on (4, 0) stops X's row at four.
    mixed.push_back({{4, 0}, CellType::O});
    // X's row is stored first, yet the expected winner is O, since colour is tried before placing
    // order.
    std::vector<PlacedStone> both = Stones(CellType::X, {{0, 9}, {1, 9}, {2, 9}, {3, 9}, {4, 9}});
    for (PlacedStone s : Stones(CellType::O, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}})) both.push_back(s);
    const Case cases[] = {
        {Stones(CellType::X, {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}), CellType::X},
        {Stones(CellType::O, {{9, 0}, {9, 1}, {9, 2}, {9, 3}, {9, 4}}), CellType::O},
        {Stones(CellType::X, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}), CellType::X},
        {Stones(CellType::X, {{2, 2}, {3, 2}, {4, 2}, {6, 2}, {7, 2}}), std::nullopt},
        {mixed, std::nullopt},
        {both, CellType::O},
    };
    for (const Case& c : cases) {
        std::optional<WinLine> line = FindWinLine(c.stones, 10);
        EXPECT_EQ(line ? std::optional(line->winner) : std::nullopt, c.winner);
    }
}

}  // namespace
}  // namespace ly::caro
