#include "connect/levels/level_simulation.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "connect/link/link_process.h"

namespace ly {

namespace {

constexpr int kMaxSegments = 3;
constexpr double kGoldPerSegment = 10;
// A board that no reshuffle can open (a single pair walled in by nothing) would loop for ever.
constexpr int kMaxShufflesInARow = 200;

struct Tile {
    Vector2Int square;
    int picture;
};

using Pair = std::pair<std::size_t, std::size_t>;

std::vector<Pair> LinkablePairs(const std::vector<Tile>& tiles) {
    std::vector<Vector2Int> squares;
    squares.reserve(tiles.size());
    for (const Tile& tile : tiles) squares.push_back(tile.square);
    LinkProcess link(squares);
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < tiles.size(); ++i)
        for (std::size_t j = i + 1; j < tiles.size(); ++j)
            if (tiles[i].picture == tiles[j].picture && link.HasLink(tiles[i].square, tiles[j].square, kMaxSegments))
                pairs.push_back({i, j});
    return pairs;
}

std::vector<Tile> Without(const std::vector<Tile>& tiles, Pair pair) {
    std::vector<Tile> rest;
    rest.reserve(tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (i != pair.first && i != pair.second) rest.push_back(tiles[i]);
    return rest;
}

Pair Choose(const std::vector<Tile>& tiles, const std::vector<Pair>& pairs, SimulationSkill skill,
            std::mt19937& random) {
    if (skill == SimulationSkill::Random)
        return pairs[std::uniform_int_distribution<std::size_t>(0, pairs.size() - 1)(random)];
    std::size_t best = 0, bestOpen = 0;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const std::size_t open = LinkablePairs(Without(tiles, pairs[k])).size();
        if (k == 0 || open > bestOpen) {
            best = k;
            bestOpen = open;
        }
    }
    return pairs[best];
}

int Segments(const std::vector<Tile>& tiles, Pair pair) {
    std::vector<Vector2Int> squares;
    for (const Tile& tile : tiles) squares.push_back(tile.square);
    LinkProcess link(squares);
    std::vector<Vector2Int> path;
    link.GetLink(tiles[pair.first].square, tiles[pair.second].square, kMaxSegments, path);
    return static_cast<int>(path.size()) - 1;
}

}  // namespace

double SecondsForMove(int linkablePairs) { return 1.5 + 6.0 / std::max(1, linkablePairs); }

const char* SkillName(SimulationSkill skill) { return skill == SimulationSkill::Random ? "random" : "keep_open"; }

LevelPlay PlayLevelOnce(const BoardTemplate& level, int pictureCount, SimulationSkill skill, std::mt19937& random) {
    std::vector<Tile> tiles;
    for (const TemplateSquare& square : level.tiles) tiles.push_back({{square.x, square.y}, 0});
    // Deal as the board does: tiles in random order, two by two.
    std::vector<std::size_t> order(tiles.size());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    for (std::size_t k = 0; k < order.size(); ++k)
        tiles[order[k]].picture = static_cast<int>(k / 2) % std::max(1, pictureCount);

    LevelPlay play;
    while (!tiles.empty()) {
        std::vector<Pair> pairs = LinkablePairs(tiles);
        if (pairs.empty()) {
            ++play.stuck;
            for (int attempt = 0; pairs.empty() && attempt < kMaxShufflesInARow; ++attempt) {
                std::vector<int> pictures;
                for (const Tile& tile : tiles) pictures.push_back(tile.picture);
                std::shuffle(pictures.begin(), pictures.end(), random);
                for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i].picture = pictures[i];
                ++play.shuffles;
                pairs = LinkablePairs(tiles);
            }
            if (pairs.empty()) break;
        }
        const Pair pair = Choose(tiles, pairs, skill, random);
        play.seconds += SecondsForMove(static_cast<int>(pairs.size()));
        play.gold += kGoldPerSegment * Segments(tiles, pair);
        ++play.moves;
        tiles = Without(tiles, pair);
    }
    return play;
}

LevelFigures PlayLevel(const BoardTemplate& level, int pictureCount, SimulationSkill skill, int runs,
                       std::uint32_t seed) {
    std::mt19937 random(seed);
    LevelFigures figures;
    figures.runs = runs;
    for (int run = 0; run < runs; ++run) {
        const LevelPlay play = PlayLevelOnce(level, pictureCount, skill, random);
        figures.stuck += play.stuck;
        figures.shuffles += play.shuffles;
        figures.moves += play.moves;
        figures.gold += play.gold;
        figures.seconds += play.seconds;
    }
    if (runs > 0)
        for (double* figure : {&figures.stuck, &figures.shuffles, &figures.moves, &figures.gold, &figures.seconds})
            *figure /= runs;
    return figures;
}

}  // namespace ly
