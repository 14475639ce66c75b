#pragma once
// How the opponent reads a position: every five-cell window that holds stones of one colour only adds
// a weight to its empty cells, for attack when the stones are the scoring player's own and for defence
// when they are the opponent's. A window of four doubles the running score of its empty cells, so the
// order in which windows are visited is part of the result. All sums wrap as 32-bit ints.

#include <array>
#include <cstdint>

#include "minigames/fiveinarow/caro_types.h"

namespace ly::caro {

// Indexed by the number of stones in a window; only 0..4 ever score.
inline constexpr std::array<int, 7> AttackPoint = {0, 4, 25, 246, 7300, 6561, 59049};
inline constexpr std::array<int, 7> DefensePoint = {0, 3, 24, 243, 2197, 19773, 177957};

// The score of every cell of `board` for `player` (1 or 2); occupied cells score 0.
Grid<int> GetEvalChessBoard(const IntBoard& board, int player);

// Sum of the cell scores for player 1 minus the sum for player 2: grows with X's threats.
int EvalBoard(const IntBoard& board);

// Whether a stone of `code` on p (whatever p holds now) would be part of an unbroken line of five or
// more of that code.
bool MakesFive(const IntBoard& board, Vector2Int p, int code);

namespace Utility {
// Whether the stone on (x, y) is part of an unbroken line of five or more of its colour.
bool IsFinish(const IntBoard& board, int x, int y);
}  // namespace Utility

}  // namespace ly::caro
