#pragma once
// A board whose cell scores (for both players) and board value follow every stone placed or taken
// back, so the search pays for the few windows through the changed cell instead of a whole-board
// scoring per position. The scores always equal GetEvalChessBoard and the value EvalBoard of the
// same board.

#include <array>
#include <cstdint>
#include <vector>

#include "minigames/fiveinarow/caro_types.h"

namespace ly::caro {

class ScoredBoard {
public:
    explicit ScoredBoard(const IntBoard& board);

    const IntBoard& Board() const { return _board; }
    // The score of cell `index` (as Grid::Index) for `player` (1 or 2).
    int Score(int player, std::size_t index) const { return static_cast<int>(_scores[Slot(player)][index]); }
    // Sum of the cell scores for player 1 minus the sum for player 2.
    int Value() const { return static_cast<int>(_sums[0] - _sums[1]); }

    // The value the board would have with a stone of `player` on the empty cell p, found without
    // placing it: the search's leaves need nothing more.
    int ValueWith(Vector2Int p, int player);

    // `p` must be empty.
    void Place(Vector2Int p, int player);
    // Takes back the last stone placed (placements are undone last first).
    void Undo();

    // Cells outside this box (with x in [min.x, max.x], y in [min.y, max.y]) score 0 for both players:
    // it covers every stone on the board, widened by four.
    Vector2Int ScoringMin() const { return _scoringMin; }
    Vector2Int ScoringMax() const { return _scoringMax; }

private:
    static constexpr std::size_t kFamilyCount = 4;
    static constexpr std::size_t kWindowsOfFamily = 5;
    static std::size_t Slot(int player) { return player == 1 ? 0 : 1; }

    // What one family's windows through an empty cell do to its running score, for each player:
    // s -> s * times + plus (each window adds its weight, and doubles the score when it holds four).
    // The families are applied in the whole-board scoring's order, so a stone on one line only
    // redoes that line's step for the cells on it.
    struct Step {
        std::array<std::uint32_t, 2> times{1u, 1u};
        std::array<std::uint32_t, 2> plus{0u, 0u};
    };

    // Adds `change` stones of `code` to every window through the cell.
    void Count(std::size_t cell, int code, int change);
    void Widen(Vector2Int p);
    Step StepOf(std::size_t cell, std::size_t family) const;
    // The empty cell's score for the player in `slot` with the family's step replaced by `step`.
    std::uint32_t ScoreWith(std::size_t cell, std::size_t slot, std::size_t family, const Step& step) const;
    void Rescore(std::size_t cell);
    // Visits every empty cell on p's lines at most four away (the cells that share a window with
    // p), with the family of the line they share.
    template <typename Visit>
    void ForEmptyNeighbours(Vector2Int p, Visit&& visit) const;

    IntBoard _board;
    // X and O stones in each five-cell window.
    std::vector<std::array<std::uint8_t, 2>> _windowCounts;
    // For each cell and family, the windows through the cell in scoring order, padded with -1.
    std::vector<std::array<std::int32_t, kWindowsOfFamily>> _windowsOf;
    std::vector<Step> _steps;  // cell * kFamilyCount + family
    // Unsigned so that the sums wrap as 32-bit ints do.
    std::array<std::vector<std::uint32_t>, 2> _scores;
    std::array<std::uint32_t, 2> _sums{};
    Vector2Int _scoringMin, _scoringMax;

    // What a placement changed, to be put back by Undo: the placed cell, then the steps and scores
    // of the cells it rescored.
    struct Saved {
        std::size_t cell, family;
        Step step;
        std::array<std::uint32_t, 2> scores;
    };
    struct Placement {
        Vector2Int p;
        int player;
        std::size_t firstSaved;
        std::array<std::uint32_t, 2> sums;
        Vector2Int scoringMin, scoringMax;
    };
    std::vector<Placement> _placements;
    std::vector<Saved> _saved;
};

}  // namespace ly::caro
