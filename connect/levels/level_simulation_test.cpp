#include "connect/levels/level_simulation.h"

#include <gtest/gtest.h>

namespace ly {
namespace {

BoardTemplate Board(int width, int height) {
    BoardTemplate board;
    board.width = width;
    board.height = height;
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) board.tiles.push_back({x, y});
    return board;
}

TEST(LevelSimulationTest, EveryRunClearsTheBoardAndCountsTheStuckDealsItReshuffled) {
    // Two pictures on a 2x2 board: a third of the deals put each pair on a diagonal, which needs
    // four segments round the outside: stuck until reshuffled.
    for (SimulationSkill skill : {SimulationSkill::Random, SimulationSkill::KeepOpen}) {
        const LevelFigures figures = PlayLevel(Board(2, 2), 2, skill, 300, 9);
        EXPECT_EQ(figures.moves, 2) << SkillName(skill);
        EXPECT_GT(figures.stuck, 0.2) << SkillName(skill);
        EXPECT_LT(figures.stuck, 0.5) << SkillName(skill);
        EXPECT_GE(figures.shuffles, figures.stuck);
        // The first pair is side by side (10 gold); the last two tiles are linked with one or two segments.
        EXPECT_GE(figures.gold, 20);
        EXPECT_LE(figures.gold, 30);
    }
}

TEST(LevelSimulationTest, TheSameSeedPlaysTheSameAndAPlayerTakesLongerWithFewerChoices) {
    const BoardTemplate board = Board(6, 6);
    const LevelFigures first = PlayLevel(board, 24, SimulationSkill::Random, 10, 3);
    const LevelFigures again = PlayLevel(board, 24, SimulationSkill::Random, 10, 3);
    EXPECT_EQ(first.moves, 18);
    EXPECT_EQ(first.gold, again.gold);
    EXPECT_EQ(first.seconds, again.seconds);
    EXPECT_GT(SecondsForMove(1), SecondsForMove(6));
}

}  // namespace
}  // namespace ly
