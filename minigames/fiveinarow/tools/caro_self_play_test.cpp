/*
 * Checks what callers of the self-play tools rely on: exact stone counts, no five in grown
 * positions, distinct openings and games that repeat with their seed.
 */
#include "minigames/fiveinarow/tools/caro_self_play.h"

#include <gtest/gtest.h>

#include "minigames/fiveinarow/caro_scoring.h"

namespace ly::caro {
namespace {

int Stones(const CellMap& map) {
    int count = 0;
    for (const auto& cell : map.Cells()) count += cell.has_value();
    return count;
}

TEST(CaroSelfPlay, GrownPositionsHoldTheirStonesAndNoFive) {
    for (int stones : {2, 30, 120}) {
        CellMap map = GrowPosition(15, stones, 3);
        EXPECT_EQ(Stones(map), stones);
        IntBoard board = ToIntBoard(map);
        // A five could lie anywhere, so each of the 225 cells is asked, not just the last move's.
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y) EXPECT_FALSE(Utility::IsFinish(board, x, y)) << stones;
    }
}

TEST(CaroSelfPlay, OpeningsAreDistinctAndGamesRepeatWithTheirSeed) {
    std::vector<CellMap> openings = BalancedOpenings(15, 20, 9);
    ASSERT_EQ(openings.size(), 20u);
    for (std::size_t i = 0; i < openings.size(); ++i) {
        EXPECT_EQ(Stones(openings[i]), 4);
        // Compares each pair once, 190 pairs for 20 openings.
        for (std::size_t j = i + 1; j < openings.size(); ++j)
            EXPECT_NE(openings[i].Cells(), openings[j].Cells());
    }
    std::optional<CellType> first = PlayGame(openings[0], Difficult::Normal, Difficult::Easy, 4);
    EXPECT_EQ(PlayGame(openings[0], Difficult::Normal, Difficult::Easy, 4), first);
    // Two games that both broke off would also compare equal, so a real winner is required too.
    EXPECT_TRUE(first.has_value());
}

}  // namespace
}  // namespace ly::caro
