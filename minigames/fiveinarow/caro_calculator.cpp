#include "minigames/fiveinarow/caro_calculator.h"
#include "platform/engine.h"

#include <climits>
#include <cstdint>
#include <stdexcept>

#include "minigames/fiveinarow/caro_scoring.h"
#include "platform/engine/random.h"

namespace ly::caro {

namespace {

constexpr int kLeafValue = 99999;

int WrappingMultiply(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

bool HasEmptyCell(const IntBoard& board) {
    for (int cell : board.Cells())
        if (cell == kEmpty) return true;
    return false;
}

}  // namespace

struct CaroCalculator::Node {
    Vector2Int Location;
    int Player = 0;
    IntBoard Data;
    int Val = 0;
    std::vector<Node> Child;
    int Level = 0;
    bool IsLeaf = false;
};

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
    return 7;
}

MoveResult CaroCalculator::GetNextMove(CellType cellType) {
    try {
        return GetBestMove(CellTypeToInt(cellType));
    } catch (...) {
        return std::make_unique<InterruptMoveStatus>();
    }
}

std::vector<Vector2Int> CaroCalculator::GetListPositionMax(const IntBoard& board, int player) {
    Grid<int> scores = GetEvalChessBoard(board, player);
    int n = board.Size();
    std::vector<Vector2Int> slots;
    std::vector<Vector2Int> level;
    while (static_cast<int>(slots.size()) < MaxNode) {
        int best = INT_MIN;
        for (int score : scores.Cells()) best = std::max(best, score);
        // Only zeros left (or nothing at all): the rest is filled from the empty cells.
        if (best <= 0) break;
        level.clear();
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y)
                if (scores[{x, y}] == best) {
                    level.push_back({x, y});
                    scores[{x, y}] = INT_MIN;
                }
        std::uniform_int_distribution<std::size_t> pick(0, level.size() - 1);
        slots.push_back(level[pick(_random)]);
    }
    for (int x = 0; x < n && static_cast<int>(slots.size()) < MaxNode; ++x)
        for (int y = 0; y < n && static_cast<int>(slots.size()) < MaxNode; ++y)
            if (board[{x, y}] == kEmpty) slots.push_back({x, y});
    Vector2Int first = slots.empty() ? Vector2Int{0, 0} : slots.front();
    while (static_cast<int>(slots.size()) < MaxNode) slots.push_back(first);
    return slots;
}

void CaroCalculator::CreateChild(Node& node) {
    if (StopRequested()) throw std::runtime_error("Interrupted By User!");
    int mover = EnemyType(node.Player);
    std::vector<Vector2Int> candidates = GetListPositionMax(node.Data, mover);
    node.Child.clear();
    node.Child.reserve(candidates.size());
    for (Vector2Int c : candidates) {
        Node& child = node.Child.emplace_back();
        child.Location = c;
        child.Data = node.Data;
        child.Data[c] = mover;
        child.Level = node.Level + 1;
        child.Player = mover;
        int value = EvalBoard(child.Data);
        if (value > kLeafValue) child.IsLeaf = true;
        if (Utility::IsFinish(child.Data, c.x, c.y)) {
            child.IsLeaf = true;
            child.Val = WrappingMultiply(500 / child.Level, value);
        } else if (child.Level == _mDepth) {
            child.IsLeaf = true;
            child.Val = value;
        }
    }
}

int CaroCalculator::GetMinVal(Node& node, int alpha, int beta) {
    if (node.IsLeaf) return node.Val;
    CreateChild(node);
    for (Node& child : node.Child) {
        beta = std::min(beta, GetMaxVal(child, alpha, beta));
        if (beta <= alpha) break;
    }
    node.Child.clear();
    return beta;
}

int CaroCalculator::GetMaxVal(Node& node, int alpha, int beta) {
    if (node.IsLeaf) return node.Val;
    CreateChild(node);
    for (Node& child : node.Child) {
        alpha = std::max(alpha, GetMinVal(child, alpha, beta));
        if (alpha >= beta) break;
    }
    node.Child.clear();
    return alpha;
}

MoveResult CaroCalculator::GetBestMove(int player) {
    if (StopRequested()) return std::make_unique<InterruptMoveStatus>();
    if (!HasEmptyCell(_data)) return std::make_unique<DrawnMoveStatus>();
    if (_mLevel == 1) return std::make_unique<PositionMoveStatus>(GetListPositionMax(_data, player).front());

    Node root;
    root.Data = _data;
    root.Player = EnemyType(player);
    try {
        CreateChild(root);
    } catch (const std::exception& error) {
        return std::make_unique<InterruptMoveStatus>(error.what());
    }

    struct Recorded {
        std::size_t child;
        int value;
    };
    std::vector<Recorded> recorded;
    if (player == 2) {
        int best = INT_MIN;
        for (std::size_t i = 0; i < root.Child.size(); ++i) {
            int v = GetMinVal(root.Child[i], best, INT_MAX);
            if (v >= best) {
                best = v;
                recorded.push_back({i, v});
            }
        }
    } else {
        int best = INT_MAX;
        for (std::size_t i = 0; i < root.Child.size(); ++i) {
            int v = GetMaxVal(root.Child[i], INT_MIN, best);
            if (v <= best) {
                best = v;
                recorded.push_back({i, v});
            }
        }
    }
    // The target runs against the direction `best` moved in, so it is the first recorded value.
    int target = recorded.front().value;
    for (const Recorded& r : recorded)
        target = player == 1 ? std::max(target, r.value) : std::min(target, r.value);
    std::vector<std::size_t> picks;
    for (const Recorded& r : recorded)
        if (r.value == target) picks.push_back(r.child);
    std::uniform_int_distribution<std::size_t> pick(0, picks.size() - 1);
    return std::make_unique<PositionMoveStatus>(root.Child[picks[pick(_random)]].Location);
}

}  // namespace ly::caro
