#include "minigames/fiveinarow/caro_scored_board.h"

#include "minigames/fiveinarow/caro_scoring.h"
#include "platform/engine.h"

namespace ly::caro {

namespace {

constexpr int kWindow = 5;

// The window families in the whole-board scoring's order: columns, rows, rising, falling diagonals.
constexpr Vector2Int kFamilies[] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}};

// What a window holding `ones` X and `twos` O stones does to each empty cell's running score.
struct WindowEffect {
    std::array<std::uint32_t, 2> weight{};  // for X, for O
    std::uint32_t factor = 1;
};

constexpr auto kEffects = [] {
    std::array<std::array<WindowEffect, kWindow + 1>, kWindow + 1> effects{};
    for (int ones = 0; ones <= kWindow; ++ones)
        for (int twos = 0; ones + twos <= kWindow; ++twos) {
            if ((ones > 0) == (twos > 0)) continue;
            const int count = ones + twos;
            const bool xOwns = ones > 0;
            const auto k = static_cast<std::size_t>(count);
            WindowEffect& effect = effects[static_cast<std::size_t>(ones)][static_cast<std::size_t>(twos)];
            effect.weight[0] = static_cast<std::uint32_t>(xOwns ? AttackPoint[k] : DefensePoint[k]);
            effect.weight[1] = static_cast<std::uint32_t>(xOwns ? DefensePoint[k] : AttackPoint[k]);
            effect.factor = count == 4 ? 2u : 1u;
        }
    return effects;
}();

}  // namespace

ScoredBoard::ScoredBoard(const IntBoard& board)
    : _board(board),
      _windowCounts(kFamilyCount * board.Cells().size()),
      _windowsOf(kFamilyCount * board.Cells().size()),
      _steps(kFamilyCount * board.Cells().size()) {
    const std::size_t cells = board.Cells().size();
    for (std::size_t cell = 0; cell < cells; ++cell) {
        const Vector2Int p = board.PositionOf(cell);
        for (std::size_t family = 0; family < kFamilyCount; ++family) {
            const Vector2Int dir = kFamilies[family];
            auto& windows = _windowsOf[cell * kFamilyCount + family];
            windows.fill(-1);
            std::size_t found = 0;
            // Windows of one family are scored from the line's lower end, except the falling
            // diagonals, which go by their start column.
            const bool falling = dir.x < 0;
            for (int i = 0; i < kWindow; ++i) {
                const int back = falling ? i : kWindow - 1 - i;
                const Vector2Int start = p - dir * back;
                if (!board.IsValid(start) || !board.IsValid(start + dir * (kWindow - 1))) continue;
                const std::size_t window = family * cells + board.Index(start);
                windows[found++] = static_cast<std::int32_t>(window);
                if (int code = board.Cells()[cell]; code != kEmpty) ++_windowCounts[window][code - 1];
            }
        }
    }
    for (auto& scores : _scores) scores.assign(cells, 0u);
    for (std::size_t cell = 0; cell < cells; ++cell) {
        for (std::size_t family = 0; family < kFamilyCount; ++family)
            _steps[cell * kFamilyCount + family] = StepOf(cell, family);
        Rescore(cell);
    }
}

int ScoredBoard::ValueWith(Vector2Int p, int player) {
    const std::size_t cell = _board.Index(p);
    Count(cell, player, 1);
    // The stone's own cell stops scoring; its neighbours change through one family each.
    std::array<std::uint32_t, 2> sums{_sums[0] - _scores[0][cell], _sums[1] - _scores[1][cell]};
    ForEmptyNeighbours(p, [&](std::size_t other, std::size_t family) {
        const Step step = StepOf(other, family);
        for (std::size_t slot = 0; slot < 2; ++slot)
            sums[slot] += ScoreWith(other, slot, family, step) - _scores[slot][other];
    });
    Count(cell, player, -1);
    return static_cast<int>(sums[0] - sums[1]);
}

void ScoredBoard::Place(Vector2Int p, int player) {
    Set(p, player);
}

void ScoredBoard::Clear(Vector2Int p) {
    Set(p, kEmpty);
}

void ScoredBoard::Count(std::size_t cell, int code, int change) {
    for (std::size_t family = 0; family < kFamilyCount; ++family)
        for (std::int32_t w : _windowsOf[cell * kFamilyCount + family]) {
            if (w < 0) break;
            auto& count = _windowCounts[static_cast<std::size_t>(w)][static_cast<std::size_t>(code - 1)];
            count = static_cast<std::uint8_t>(count + change);
        }
}

template <typename Visit>
void ScoredBoard::ForEmptyNeighbours(Vector2Int p, Visit&& visit) const {
    for (std::size_t family = 0; family < kFamilyCount; ++family)
        for (int side : {1, -1})
            for (int step = 1; step < kWindow; ++step) {
                const Vector2Int q = p + kFamilies[family] * (side * step);
                if (!_board.IsValid(q)) break;
                const std::size_t other = _board.Index(q);
                if (_board.Cells()[other] == kEmpty) visit(other, family);
            }
}

void ScoredBoard::Set(Vector2Int p, int code) {
    const std::size_t cell = _board.Index(p);
    int& current = _board.Cells()[cell];
    if (current != kEmpty) Count(cell, current, -1);
    if (code != kEmpty) Count(cell, code, 1);
    current = code;
    if (code == kEmpty)
        for (std::size_t family = 0; family < kFamilyCount; ++family)
            _steps[cell * kFamilyCount + family] = StepOf(cell, family);
    Rescore(cell);
    ForEmptyNeighbours(p, [&](std::size_t other, std::size_t family) {
        _steps[other * kFamilyCount + family] = StepOf(other, family);
        Rescore(other);
    });
}

ScoredBoard::Step ScoredBoard::StepOf(std::size_t cell, std::size_t family) const {
    Step step;
    for (std::int32_t w : _windowsOf[cell * kFamilyCount + family]) {
        if (w < 0) break;
        const auto& counts = _windowCounts[static_cast<std::size_t>(w)];
        const WindowEffect& effect = kEffects[counts[0]][counts[1]];
        for (std::size_t slot = 0; slot < 2; ++slot) {
            step.plus[slot] = (step.plus[slot] + effect.weight[slot]) * effect.factor;
            step.times[slot] *= effect.factor;
        }
    }
    return step;
}

std::uint32_t ScoredBoard::ScoreWith(std::size_t cell, std::size_t slot, std::size_t family,
                                     const Step& step) const {
    std::uint32_t score = 0;
    for (std::size_t f = 0; f < kFamilyCount; ++f) {
        const Step& s = f == family ? step : _steps[cell * kFamilyCount + f];
        score = score * s.times[slot] + s.plus[slot];
    }
    return score;
}

void ScoredBoard::Rescore(std::size_t cell) {
    for (std::size_t slot = 0; slot < 2; ++slot) {
        const std::uint32_t score =
            _board.Cells()[cell] == kEmpty ? ScoreWith(cell, slot, 0, _steps[cell * kFamilyCount]) : 0u;
        _sums[slot] += score - _scores[slot][cell];
        _scores[slot][cell] = score;
    }
}

}  // namespace ly::caro
