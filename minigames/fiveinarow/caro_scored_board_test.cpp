#include "minigames/fiveinarow/caro_scored_board.h"

#include <gtest/gtest.h>

#include <random>

#include "minigames/fiveinarow/caro_scoring.h"
#include "platform/engine.h"

namespace ly::caro {
namespace {

// Stones placed and taken back (last first) at random, from random starting boards of every size from 4
// to 16: after every change the kept scores and value equal a whole-board scoring of the same board,
// and so does the value foreseen for a stone before it is placed. No positive score lies outside the
// scoring box.
TEST(ScoredBoard, AgreesWithTheWholeBoardScoringAfterEveryChange) {
    std::mt19937 random(11);
    for (int round = 0; round < 60; ++round) {
        const int n = 4 + round % 13;
        IntBoard start(n);
        std::uniform_int_distribution<int> code(0, 2), percent(0, 99);
        const int density = percent(random);
        for (int& cell : start.Cells()) cell = percent(random) < density ? code(random) : kEmpty;
        ScoredBoard scored(start);
        std::uniform_int_distribution<int> coordinate(0, n - 1);
        int placed = 0;
        for (int change = 0; change < 40; ++change) {
            Vector2Int p{coordinate(random), coordinate(random)};
            const int mover = 1 + change % 2;
            if (scored.Board()[p] == kEmpty && percent(random) < 65) {
                IntBoard with = scored.Board();
                with[p] = mover;
                ASSERT_EQ(scored.ValueWith(p, mover), EvalBoard(with)) << "n " << n << " round " << round;
                scored.Place(p, mover);
                ++placed;
            } else if (placed > 0) {
                scored.Undo();
                --placed;
            }
            const IntBoard& board = scored.Board();
            for (int player : {1, 2}) {
                Grid<int> expected = GetEvalChessBoard(board, player);
                for (std::size_t i = 0; i < expected.Cells().size(); ++i) {
                    ASSERT_EQ(scored.Score(player, i), expected.Cells()[i])
                        << "n " << n << " round " << round << " change " << change << " player " << player;
                    const Vector2Int q = board.PositionOf(i);
                    const bool inBox = q.x >= scored.ScoringMin().x && q.x <= scored.ScoringMax().x &&
                                       q.y >= scored.ScoringMin().y && q.y <= scored.ScoringMax().y;
                    if (expected.Cells()[i] != 0) {
                        ASSERT_TRUE(inBox) << q.x << "," << q.y;
                    }
                }
            }
            ASSERT_EQ(scored.Value(), EvalBoard(board)) << "n " << n << " round " << round;
        }
    }
}

// Fours everywhere make the doubled scores wrap: the kept sums wrap the same way.
TEST(ScoredBoard, WrapsLikeTheWholeBoardScoringOnCrowdedFours) {
    IntBoard board(15);
    for (int x = 0; x < 15; ++x)
        for (int y = 0; y < 15; ++y)
            if ((x + 2 * y) % 5 != 0) board[{x, y}] = 1;
    board[{7, 7}] = kEmpty;
    ScoredBoard scored(board);
    EXPECT_EQ(scored.Value(), EvalBoard(board));
    scored.Place({7, 7}, 1);
    board[{7, 7}] = 1;
    EXPECT_EQ(scored.Value(), EvalBoard(board));
}

}  // namespace
}  // namespace ly::caro
