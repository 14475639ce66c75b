#pragma once
// The computer opponent: scores every empty cell for attack and defence and, above Easy, runs a small
// alpha-beta search over the three best-scored cells at each turn. One calculator serves one move: it
// is made on the main thread from a copy of the board, asked once (on a worker thread) and dropped.
// Stop() may be called from any thread; the search notices it at its next expansion.

#include <atomic>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "minigames/fiveinarow/best_move_status.h"
#include "minigames/fiveinarow/caro_scored_board.h"
#include "minigames/fiveinarow/caro_types.h"

namespace ly::caro {

class AbstractCaroCalculator {
public:
    AbstractCaroCalculator(CellMap input, Difficult difficult)
        : _input(std::move(input)), _difficult(difficult) {}
    virtual ~AbstractCaroCalculator() = default;
    AbstractCaroCalculator(const AbstractCaroCalculator&) = delete;
    AbstractCaroCalculator& operator=(const AbstractCaroCalculator&) = delete;

    const CellMap& Input() const { return _input; }
    Difficult GetDifficult() const { return _difficult; }

    virtual MoveResult GetNextMove(CellType cellType) = 0;
    virtual void Stop() = 0;

private:
    CellMap _input;
    Difficult _difficult;
};

class CaroCalculator final : public AbstractCaroCalculator {
public:
    static constexpr int MaxNode = 3;

    // The random source is drawn from the shared one here, on the constructing thread, so a seeded
    // game repeats and the worker never touches shared state.
    CaroCalculator(CellMap input, Difficult difficult);
    // With its own seed, for callers off the main thread (the tournament brain, self-play).
    CaroCalculator(CellMap input, Difficult difficult, std::uint32_t seed);

    MoveResult GetNextMove(CellType cellType) override;
    void Stop() override { _stop.store(true, std::memory_order_relaxed); }

    int MLevel() const { return _mLevel; }
    void SetMLevel(int value);
    static int ConvertLevelToDepth(int level);

    // The three candidate cells for `player`: one per highest distinct score level, then empty cells.
    std::vector<Vector2Int> GetListPositionMax(const IntBoard& board, int player);

private:
    // Level cells are looked for within [min, max] only, where every positive score lies.
    template <typename ScoreOf>
    std::vector<Vector2Int> PickCandidates(const IntBoard& board, Vector2Int min, Vector2Int max,
                                           ScoreOf scoreOf);
    // The search's candidates for `mover` on the current board: distinct empty cells only.
    std::vector<Vector2Int> Candidates(int mover);

    MoveResult GetBestMove(int player);
    // The value for X of the current board with `mover` to play, `level` stones below the root.
    int NodeValue(int mover, int level, int alpha, int beta);
    // The value after `mover` plays `cell` as the stone at `level`.
    int ChildValue(Vector2Int cell, int mover, int level, int alpha, int beta);
    bool StopRequested() const { return _stop.load(std::memory_order_relaxed); }

    std::atomic<bool> _stop{false};
    IntBoard _data;
    // The position the search is in: the board plus the stones of the line being looked at.
    std::optional<ScoredBoard> _board;
    int _mLevel = 1;
    int _mDepth = 1;
    std::mt19937 _random;
};

}  // namespace ly::caro
