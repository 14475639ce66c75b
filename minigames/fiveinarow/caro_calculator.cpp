#include "minigames/fiveinarow/caro_calculator.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>

#include "minigames/fiveinarow/caro_scoring.h"
#include "platform/engine.h"
#include "platform/engine/random.h"

namespace ly::caro {

namespace {

// A finished line is worth more than any position.
constexpr int kWinValue = 1 << 30;

constexpr const char* kInterrupted = "Interrupted By User!";

bool HasEmptyCell(const IntBoard& board) {
    for (int cell : board.Cells())
        if (cell == kEmpty) return true;
    return false;
}

}  // namespace

CaroCalculator::CaroCalculator(CellMap input, Difficult difficult)
    : CaroCalculator(std::move(input), difficult, static_cast<std::uint32_t>(Random::Fresh()())) {}

CaroCalculator::CaroCalculator(CellMap input, Difficult difficult, std::uint32_t seed)
    : AbstractCaroCalculator(std::move(input), difficult), _data(ToIntBoard(Input())), _random(seed) {
    SetMLevel(static_cast<int>(difficult));
}

void CaroCalculator::SetMLevel(int value) {
    _mLevel = value;
    _mDepth = ConvertLevelToDepth(value);
}

int CaroCalculator::ConvertLevelToDepth(int level) {
    if (level <= 1) return 1;
    if (level == 2) return 5;
    if (level == 3) return 7;
    return 9;
}

MoveResult CaroCalculator::GetNextMove(CellType cellType) {
    try {
        return GetBestMove(CellTypeToInt(cellType));
    } catch (...) {
        return std::make_unique<InterruptMoveStatus>();
    }
}

template <typename ScoreOf>
std::vector<Vector2Int> CaroCalculator::PickCandidates(const IntBoard& board, Vector2Int min, Vector2Int max,
                                                       ScoreOf scoreOf) {
    // One pass keeps the three highest distinct positive scores, each with one of its cells drawn
    // uniformly (the k-th cell seen at a level replaces the kept one with chance 1/k).
    struct Level {
        int score;
        int seen;
        std::size_t cell;
    };
    Level levels[MaxNode];
    int found = 0;
    for (int x = min.x; x <= max.x; ++x)
        for (int y = min.y; y <= max.y; ++y) {
            const std::size_t i = board.Index({x, y});
            const int score = scoreOf(i);
            if (score <= 0 || (found == MaxNode && score < levels[MaxNode - 1].score)) continue;
            int at = 0;
            while (at < found && levels[at].score > score) ++at;
            if (at < found && levels[at].score == score) {
                Level& level = levels[at];
                if (std::uniform_int_distribution<int>(0, level.seen++)(_random) == 0) level.cell = i;
                continue;
            }
            if (at == MaxNode) continue;
            for (int j = std::min(found, MaxNode - 1); j > at; --j) levels[j] = levels[j - 1];
            levels[at] = {score, 1, i};
            found = std::min(found + 1, MaxNode);
        }
    std::vector<Vector2Int> slots;
    for (int j = 0; j < found; ++j) slots.push_back(board.PositionOf(levels[j].cell));
    const std::size_t cells = board.Cells().size();
    // Fewer levels than slots: the first empty cells, x outer, fill the rest.
    for (std::size_t i = 0; i < cells && static_cast<int>(slots.size()) < MaxNode; ++i)
        if (board.Cells()[i] == kEmpty) slots.push_back(board.PositionOf(i));
    Vector2Int first = slots.empty() ? Vector2Int{0, 0} : slots.front();
    while (static_cast<int>(slots.size()) < MaxNode) slots.push_back(first);
    return slots;
}

std::vector<Vector2Int> CaroCalculator::GetListPositionMax(const IntBoard& board, int player) {
    Grid<int> scores = GetEvalChessBoard(board, player);
    const int last = board.Size() - 1;
    return PickCandidates(board, {0, 0}, {last, last}, [&](std::size_t i) { return scores.Cells()[i]; });
}

std::vector<Vector2Int> CaroCalculator::Candidates(int mover) {
    const IntBoard& board = _board->Board();
    std::vector<Vector2Int> slots = PickCandidates(board, _board->ScoringMin(), _board->ScoringMax(),
                                                   [&](std::size_t i) { return _board->Score(mover, i); });
    // The filling repeats cells and, on a full board, names a taken one: a position is searched once.
    std::vector<Vector2Int> distinct;
    for (Vector2Int c : slots)
        if (board[c] == kEmpty && std::find(distinct.begin(), distinct.end(), c) == distinct.end())
            distinct.push_back(c);
    return distinct;
}

int CaroCalculator::NodeValue(int mover, int level, int alpha, int beta) {
    if (StopRequested()) throw std::runtime_error(kInterrupted);
    std::vector<Vector2Int> candidates = Candidates(mover);
    if (candidates.empty()) return _board->Value();
    // X's threats raise the value, so X takes the highest child and O the lowest.
    const bool maximise = mover == 1;
    int best = maximise ? INT_MIN : INT_MAX;
    for (Vector2Int c : candidates) {
        int value = ChildValue(c, mover, level + 1, alpha, beta);
        if (maximise) {
            best = std::max(best, value);
            alpha = std::max(alpha, value);
        } else {
            best = std::min(best, value);
            beta = std::min(beta, value);
        }
        if (alpha >= beta) break;
    }
    return best;
}

int CaroCalculator::ChildValue(Vector2Int cell, int mover, int level, int alpha, int beta) {
    // A five is worth more than any board value, and the sooner the better.
    if (MakesFive(_board->Board(), cell, mover)) return mover == 1 ? kWinValue - level : level - kWinValue;
    if (level >= _mDepth) return _board->ValueWith(cell, mover);
    _board->Place(cell, mover);
    const int value = NodeValue(EnemyType(mover), level, alpha, beta);
    _board->Undo();
    return value;
}

MoveResult CaroCalculator::GetBestMove(int player) {
    if (StopRequested()) return std::make_unique<InterruptMoveStatus>();
    if (!HasEmptyCell(_data)) return std::make_unique<DrawnMoveStatus>();
    if (_mLevel == 1) return std::make_unique<PositionMoveStatus>(GetListPositionMax(_data, player).front());

    // A stop that comes before the root's expansion is reported with its text, for the game to log.
    if (StopRequested()) return std::make_unique<InterruptMoveStatus>(kInterrupted);
    _board.emplace(_data);
    std::vector<Vector2Int> candidates = Candidates(player);
    // Each root move is searched with a window one wider than the best so far, so that a move as
    // good as the best gets its exact value and ties are broken at random.
    const bool maximise = player == 1;
    int best = maximise ? INT_MIN : INT_MAX;
    std::vector<int> values;
    for (Vector2Int c : candidates) {
        int alpha = maximise && best != INT_MIN ? best - 1 : INT_MIN;
        int beta = !maximise && best != INT_MAX ? best + 1 : INT_MAX;
        int value = ChildValue(c, player, 1, alpha, beta);
        values.push_back(value);
        best = maximise ? std::max(best, value) : std::min(best, value);
    }
    std::vector<Vector2Int> picks;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (values[i] == best) picks.push_back(candidates[i]);
    std::uniform_int_distribution<std::size_t> pick(0, picks.size() - 1);
    return std::make_unique<PositionMoveStatus>(picks[pick(_random)]);
}

}  // namespace ly::caro
