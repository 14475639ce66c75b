/*
 * Keeps both players' cell scores in step with a changing board by counting the stones in
 * five-cell windows. Changed counts flow through StepOf, which folds one family's windows into a
 * linear step, to ScoreWith, which chains a cell's four steps, and to Rescore, which stores the
 * score and corrects the sums. Place logs old values before overwriting them and Undo plays the
 * newest log entries back, so the two work as a stack. ValueWith uses the same steps but stores no
 * score.
 */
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
            // An empty or mixed window keeps weight 0 and factor 1, which leaves a score
            // unchanged. Four X and no O give X 7300 and O 2197, both with factor 2.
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
            // Windows that fit are packed at the front, so readers can stop at the first -1.
            windows.fill(-1);
            std::size_t found = 0;
            // Windows of one family are scored from the line's lower end, except the falling
            // diagonals, which go by their start column.
            const bool falling = dir.x < 0;
            for (int i = 0; i < kWindow; ++i) {
                // Well inside the board, cell (6, 6) lists row starts (2, 6) to (6, 6), but
                // falling starts (6, 6) to (10, 2).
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
    // An inverted box, so that the first stone sets both corners; with no stones it contains no
    // cell.
    _scoringMin = {board.Size(), board.Size()};
    _scoringMax = {-1, -1};
    for (std::size_t cell = 0; cell < cells; ++cell)
        if (board.Cells()[cell] != kEmpty) Widen(board.PositionOf(cell));
    // Runs only after the counts are complete, because a step reads whole windows; a cell also
    // needs all four steps before it is scored.
    for (std::size_t cell = 0; cell < cells; ++cell) {
        for (std::size_t family = 0; family < kFamilyCount; ++family)
            _steps[cell * kFamilyCount + family] = StepOf(cell, family);
        Rescore(cell);
    }
}

template <typename Visit>
void ScoredBoard::ForEmptyNeighbours(Vector2Int p, Visit&& visit) const {
    for (std::size_t family = 0; family < kFamilyCount; ++family)
        for (int side : {1, -1})
            for (int step = 1; step < kWindow; ++step) {
                const Vector2Int q = p + kFamilies[family] * (side * step);
                // Only the edge ends the walk: a stone in between is skipped, as empty cells
                // beyond it can still share a window with p.
                if (!_board.IsValid(q)) break;
                const std::size_t other = _board.Index(q);
                if (_board.Cells()[other] == kEmpty) visit(other, family);
            }
}

int ScoredBoard::ValueWith(Vector2Int p, int player) {
    const std::size_t cell = _board.Index(p);
    // The stone is counted but not put on the board, and is counted out again below, so the stored
    // steps and scores still match the real position.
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
    const std::size_t cell = _board.Index(p);
    _placements.push_back({p, player, _saved.size(), _sums, _scoringMin, _scoringMax});
    auto save = [this](std::size_t at, std::size_t family) {
        _saved.push_back({at, family, _steps[at * kFamilyCount + family], {_scores[0][at], _scores[1][at]}});
    };
    // The placed cell's steps stay as they were: it scores nothing while taken.
    save(cell, 0);
    // Counts change first because StepOf reads them, and the cell must be marked taken before
    // Rescore, which then gives it 0.
    Count(cell, player, 1);
    _board.Cells()[cell] = player;
    Rescore(cell);
    ForEmptyNeighbours(p, [&](std::size_t other, std::size_t family) {
        save(other, family);
        _steps[other * kFamilyCount + family] = StepOf(other, family);
        Rescore(other);
    });
    Widen(p);
}

// Needs a placement that has not been undone yet. Stack order also keeps the placed cell's own
// steps right: later stones skipped it while it was taken, and they are gone by now.
void ScoredBoard::Undo() {
    const Placement placement = _placements.back();
    _placements.pop_back();
    const std::size_t cell = _board.Index(placement.p);
    Count(cell, placement.player, -1);
    _board.Cells()[cell] = kEmpty;
    for (std::size_t i = _saved.size(); i-- > placement.firstSaved;) {
        const Saved& saved = _saved[i];
        _steps[saved.cell * kFamilyCount + saved.family] = saved.step;
        _scores[0][saved.cell] = saved.scores[0];
        _scores[1][saved.cell] = saved.scores[1];
    }
    _saved.resize(placement.firstSaved);
    _sums = placement.sums;
    _scoringMin = placement.scoringMin;
    _scoringMax = placement.scoringMax;
}

void ScoredBoard::Count(std::size_t cell, int code, int change) {
    for (std::size_t family = 0; family < kFamilyCount; ++family)
        for (std::int32_t w : _windowsOf[cell * kFamilyCount + family]) {
            if (w < 0) break;
            auto& count = _windowCounts[static_cast<std::size_t>(w)][static_cast<std::size_t>(code - 1)];
            count = static_cast<std::uint8_t>(count + change);
        }
}

// A window reaches at most four cells from a stone. On a board of size 13, a first stone on (1,
// 12) gives the box (0, 8) to (5, 12).
void ScoredBoard::Widen(Vector2Int p) {
    const int reach = kWindow - 1, last = _board.Size() - 1;
    _scoringMin = {std::min(_scoringMin.x, std::max(0, p.x - reach)),
                   std::min(_scoringMin.y, std::max(0, p.y - reach))};
    _scoringMax = {std::max(_scoringMax.x, std::min(last, p.x + reach)),
                   std::max(_scoringMax.y, std::min(last, p.y + reach))};
}

ScoredBoard::Step ScoredBoard::StepOf(std::size_t cell, std::size_t family) const {
    Step step;
    for (std::int32_t w : _windowsOf[cell * kFamilyCount + family]) {
        if (w < 0) break;
        const auto& counts = _windowCounts[static_cast<std::size_t>(w)];
        const WindowEffect& effect = kEffects[counts[0]][counts[1]];
        for (std::size_t slot = 0; slot < 2; ++slot) {
            // A window turns s into (s + weight) * factor, so plus is scaled too. For X, a window
            // of three X and then one of four give 246, then (246 + 7300) * 2 = 15092; the other
            // order gives 14846.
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
        // A column step of plus 25 followed by a row step of times 2 and plus 14600 gives 14650.
        score = score * s.times[slot] + s.plus[slot];
    }
    return score;
}

void ScoredBoard::Rescore(std::size_t cell) {
    for (std::size_t slot = 0; slot < 2; ++slot) {
        const std::uint32_t score =
            _board.Cells()[cell] == kEmpty ? ScoreWith(cell, slot, 0, _steps[cell * kFamilyCount]) : 0u;
        // The difference must be taken before the old score is overwritten; when a score drops it
        // wraps, and the sum still comes out right modulo 2^32.
        _sums[slot] += score - _scores[slot][cell];
        _scores[slot][cell] = score;
    }
}

}  // namespace ly::caro
