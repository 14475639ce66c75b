/*
 * Works out 2048 moves on plain values and keeps no state between calls. TargetCell is asked for
 * each tile against the board as it stood before the slide, and the two tiles of a merge get the
 * same cell. FindMergePair then finds such tiles one pair at a time. FreeCells lists the places
 * for a new tile and also serves IsGameOvered as its test for a full board.
 */
#include "minigames/merge2048/merge_rules.h"
#include "platform/engine.h"

#include <cmath>
#include <stdexcept>

namespace ly::merge2048 {

namespace {

constexpr float kSwipeThreshold = 0.2f;

bool IsInside(Vector2Int p, int n) { return p.x >= 0 && p.y >= 0 && p.x < n && p.y < n; }

}  // namespace

std::optional<Vector2Int> SwipeDirection(Vector2 worldDelta) {
    if (worldDelta.Magnitude() <= kSwipeThreshold) return std::nullopt;
    if (std::abs(worldDelta.x) > std::abs(worldDelta.y))
        return worldDelta.x > 0 ? Vector2Int{1, 0} : Vector2Int{-1, 0};
    return worldDelta.y > 0 ? Vector2Int{0, 1} : Vector2Int{0, -1};
}

std::string DirectionText(Vector2Int dir) {
    return "(" + std::to_string(dir.x) + ", " + std::to_string(dir.y) + ")";
}

void CheckDirection(Vector2Int dir) {
    bool unit = (std::abs(dir.x) + std::abs(dir.y)) == 1;
    if (!unit) throw std::invalid_argument("Direction is WRONG: " + DirectionText(dir));
}

Vector2Int TargetCell(Vector2Int cell, int number, Vector2Int dir, int n,
                      const std::function<std::optional<int>(Vector2Int)>& numberAt) {
    // A zero step would keep p on the same cell and the loop below would never end, so the
    // direction is checked first.
    CheckDirection(dir);
    std::vector<int> line{number};
    for (Vector2Int p = cell + dir; IsInside(p, n); p = p + dir)
        if (std::optional<int> met = numberAt(p)) line.push_back(*met);

    int count = static_cast<int>(line.size());
    std::vector<bool> mergeable(line.size(), true);
    int merges = 0;
    // Matching starts at the far end, next to the edge, and a matched tile is barred from a second
    // merge. In 2 2 2 moved right, the two right-hand tiles pair up and the left one stays single.
    for (int k = count - 2; k >= 0; --k) {
        auto a = static_cast<std::size_t>(k), b = a + 1;
        if (mergeable[a] && mergeable[b] && line[a] == line[b]) {
            mergeable[a] = mergeable[b] = false;
            ++merges;
        }
    }
    // Each merge saves one cell. For the leftmost of 2 2 2 on a board of 4, moved right, front is
    // 2 - 1 = 1 and x is 4 - 1 - 1 = 2.
    int front = (count - 1) - merges;
    if (dir.x < 0) return {front, cell.y};
    if (dir.x > 0) return {n - 1 - front, cell.y};
    if (dir.y < 0) return {cell.x, front};
    return {cell.x, n - 1 - front};
}

std::optional<std::pair<std::size_t, std::size_t>> FindMergePair(const std::vector<Tile>& tiles,
                                                                 const std::vector<bool>& stillMoving) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Numbers are not compared, because TargetCell gives a shared cell only to a matching
        // pair. A sliding tile may just be passing a cell, so it is left out.
        if (stillMoving[i]) continue;
        for (std::size_t j = i + 1; j < tiles.size(); ++j)
            if (!stillMoving[j] && tiles[i].cell == tiles[j].cell) return std::pair{i, j};
    }
    return std::nullopt;
}

int SpawnBase(int maxNumberInBoard, int n) {
    int a = static_cast<int>(std::lround(std::log(static_cast<float>(maxNumberInBoard)) / 0.6931472f));
    // On a 4 x 4 board a top tile of 65536 gives a = 16, so the exponent is 16 + 2 - 16 = 2 and
    // the base is 4. Up to 32768 the lower bound of 1 keeps it at 2.
    return static_cast<int>(std::lround(std::pow(2.0, std::max(1, a + 2 - n * n))));
}

int SpawnValue(int base, float u) { return u <= 0.1f ? 2 * base : base; }

std::vector<Vector2Int> FreeCells(const std::vector<Tile>& tiles, int n) {
    std::vector<bool> taken(static_cast<std::size_t>(n * n), false);
    for (const Tile& tile : tiles)
        if (IsInside(tile.cell, n)) taken[static_cast<std::size_t>(tile.cell.y * n + tile.cell.x)] = true;
    std::vector<Vector2Int> free;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (!taken[static_cast<std::size_t>(y * n + x)]) free.push_back({x, y});
    return free;
}

bool IsGameOvered(const std::vector<Tile>& tiles, int n) {
    if (!FreeCells(tiles, n).empty()) return false;
    for (std::size_t i = 0; i < tiles.size(); ++i)
        for (std::size_t j = i + 1; j < tiles.size(); ++j) {
            Vector2Int d = tiles[i].cell - tiles[j].cell;
            bool neighbours = std::abs(d.x) + std::abs(d.y) == 1;
            if (neighbours && tiles[i].number == tiles[j].number) return false;
        }
    return true;
}

int ColorIndex(int number, int length) {
    // An empty table would mean dividing by zero below; the 0 returned is not a valid index into
    // it.
    if (length <= 0) return 0;
    int k = static_cast<int>(std::lround(std::log2(static_cast<double>(number))));
    return ((k % length) + length) % length;
}

}  // namespace ly::merge2048
