/*
 * Builds positions and plays games by asking CaroCalculator for one move at a time. Each move gets
 * a new calculator over the current map, seeded from a generator that itself starts from the
 * caller's seed. GrowPosition steers away from fives, while PlayGame stops at the first one.
 * BalancedOpenings places its stones at random without the calculator, and its results can serve
 * as PlayGame's starting maps.
 */
#include "minigames/fiveinarow/tools/caro_self_play.h"

#include <random>
#include <set>

#include "minigames/fiveinarow/caro_calculator.h"
#include "minigames/fiveinarow/caro_scoring.h"

namespace ly::caro {

namespace {

CellType Other(CellType c) { return c == CellType::O ? CellType::X : CellType::O; }

// Tries the stone on a copy, so the caller's map stays as it was.
bool MakesFive(const CellMap& map, Vector2Int p, CellType colour) {
    CellMap after = map;
    after[p] = colour;
    return Utility::IsFinish(ToIntBoard(after), p.x, p.y);
}

std::vector<Vector2Int> EmptyCells(const CellMap& map) {
    std::vector<Vector2Int> cells;
    for (int x = 0; x < map.Size(); ++x)
        for (int y = 0; y < map.Size(); ++y)
            if (!map[{x, y}]) cells.push_back({x, y});
    return cells;
}

}  // namespace

CellMap GrowPosition(int n, int stones, std::uint32_t seed) {
    std::mt19937 random(seed);
    CellMap map(n);
    // This stone counts as the first, so the loop starts at 1, and a request for fewer than one
    // stone still returns it.
    map[{n / 2, n / 2}] = CellType::O;
    CellType toMove = CellType::X;
    for (int placed = 1; placed < stones; ++placed, toMove = Other(toMove)) {
        CaroCalculator easy(map, Difficult::Easy, static_cast<std::uint32_t>(random()));
        MoveResult result = easy.GetNextMove(toMove);
        auto* move = dynamic_cast<PositionMoveStatus*>(result.get());
        // Without a move the growth stops early, and the map holds fewer stones than asked for.
        if (!move) break;
        Vector2Int p = move->Position;
        if (MakesFive(map, p, toMove)) {
            std::vector<Vector2Int> empty = EmptyCells(map);
            std::shuffle(empty.begin(), empty.end(), random);
            // Taking the first harmless cell of a shuffled list gives a random choice without
            // testing every cell. If each empty cell would make five, the growth ends.
            auto harmless = std::find_if(empty.begin(), empty.end(),
                                         [&](Vector2Int q) { return !MakesFive(map, q, toMove); });
            if (harmless == empty.end()) break;
            p = *harmless;
        }
        map[p] = toMove;
    }
    return map;
}

std::vector<CellMap> BalancedOpenings(int n, int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    // Both bounds are included: 5 to 9 on a board of 15. The board must be at least 5 wide, or
    // cells could fall outside it.
    std::uniform_int_distribution<int> near(n / 2 - 2, n / 2 + 2);
    // Keyed by the finished cells, so the same stones placed in another order count as a
    // duplicate. The 25 cells allow 300 * 253 = 75900 different openings; a larger `count` would
    // never be reached.
    std::set<std::vector<std::optional<CellType>>> seen;
    std::vector<CellMap> openings;
    while (static_cast<int>(openings.size()) < count) {
        CellMap map(n);
        for (CellType colour : {CellType::O, CellType::X, CellType::O, CellType::X}) {
            Vector2Int p;
            do p = {near(random), near(random)};
            while (map[p]);
            map[p] = colour;
        }
        if (seen.insert(map.Cells()).second) openings.push_back(map);
    }
    return openings;
}

std::optional<CellType> PlayGame(const CellMap& opening, Difficult levelO, Difficult levelX,
                                 std::uint32_t seed) {
    std::mt19937 random(seed);
    CellMap map = opening;
    // The loop has no condition of its own: it ends with a five, with no move to play, or with an
    // answer on a taken cell, and the last two give no winner.
    for (CellType toMove = CellType::O;; toMove = Other(toMove)) {
        CaroCalculator calculator(map, toMove == CellType::O ? levelO : levelX,
                                  static_cast<std::uint32_t>(random()));
        MoveResult result = calculator.GetNextMove(toMove);
        auto* move = dynamic_cast<PositionMoveStatus*>(result.get());
        if (!move || map[move->Position]) return std::nullopt;
        map[move->Position] = toMove;
        // Only the stone just placed can have completed a five, so the check starts from its cell.
        if (Utility::IsFinish(ToIntBoard(map), move->Position.x, move->Position.y)) return toMove;
    }
}

}  // namespace ly::caro
