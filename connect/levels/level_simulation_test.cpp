#include "connect/levels/level_simulation.h"

#include <gtest/gtest.h>

#include "connect/challenge/time_challenge_area.h"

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
        const LevelFigures figures = PlayLevel(Board(2, 2), 2, skill, {}, 300, 9);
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
    const LevelFigures first = PlayLevel(board, 24, SimulationSkill::Random, {}, 10, 3);
    const LevelFigures again = PlayLevel(board, 24, SimulationSkill::Random, {}, 10, 3);
    EXPECT_EQ(first.moves, 18);
    EXPECT_EQ(first.gold, again.gold);
    EXPECT_EQ(first.seconds, again.seconds);
    EXPECT_GT(SecondsForMove(1), SecondsForMove(6));
}

TEST(LevelSimulationTest, TheCoupleShowsOnBigEnoughBoardsAndPaysOnlyWhenRemovedInTime) {
    const BoardTemplate board = Board(6, 6);
    struct Case {
        int minTiles;
        double seconds;
        bool shown, won;
    } cases[] = {
        {37, 1000, false, false},  // the board is too small for a couple
        {24, 0.001, true, false},  // marked, but gone before any move could reach it
        {24, 1000, true, true},    // all the time in the world: the careful player takes it
    };
    for (const Case& test : cases) {
        SimulationFeatures features;
        features.coupleMinTiles = test.minTiles;
        features.coupleSeconds = test.seconds;
        features.coupleGold = 300;
        const LevelFigures plain = PlayLevel(board, 24, SimulationSkill::KeepOpen, {}, 30, 5);
        const LevelFigures figures = PlayLevel(board, 24, SimulationSkill::KeepOpen, features, 30, 5);
        SCOPED_TRACE(test.seconds);
        EXPECT_EQ(figures.coupleShown > 0.9, test.shown);
        EXPECT_EQ(figures.coupleWon > 0.9, test.won);
        EXPECT_LE(figures.coupleWon, figures.coupleShown);
        // The prize comes on top of the path gold: about 300 a won couple.
        EXPECT_NEAR(figures.gold - plain.gold, 300 * figures.coupleWon, 40);
    }
}

TEST(LevelSimulationTest, TheChallengeIsWonWhileTheTimeLimitAllowsAndTightensWithPrizesWon) {
    const BoardTemplate board = Board(6, 6);
    double wonBefore = 2;
    for (int prizesWon : {0, 1, 2}) {
        SimulationFeatures features;
        features.challenge = true;
        features.challengePrizesWon = prizesWon;
        const LevelFigures figures = PlayLevel(board, 24, SimulationSkill::Random, features, 30, 7);
        SCOPED_TRACE(prizesWon);
        EXPECT_EQ(figures.challengeSeconds, TimeChallengeArea::PrizeFor(36, prizesWon).seconds);
        EXPECT_LE(figures.challengeWon, wonBefore);
        EXPECT_LE(figures.challengeWon + figures.challengeRescued, 1);
        wonBefore = figures.challengeWon;
    }
    // The first challenge (116 seconds for 36 tiles) is easy; from the third on (51 seconds) a
    // player needs the extra time or loses.
    EXPECT_LT(wonBefore, 1);
    SimulationFeatures none;
    const LevelFigures without = PlayLevel(board, 24, SimulationSkill::Random, none, 30, 7);
    EXPECT_EQ(without.challengeSeconds, 0);
    EXPECT_EQ(without.challengeWon, 0);
}

}  // namespace
}  // namespace ly
