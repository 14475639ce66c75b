/*
 * Plays a board template many times with a simulated player and averages what happened. One play
 * deals pictures in pairs, then removes one linkable pair per round until the board is empty,
 * reshuffling whenever no pair can be linked, while time and gold add up. The special couple
 * follows along as a small state machine, and the time challenge is judged from the finished play.
 * All chance comes from one random generator passed by reference, so adding, dropping or moving a
 * draw changes every figure after it.
 */
#include "connect/levels/level_simulation.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "connect/challenge/time_challenge_area.h"
#include "connect/link/link_process.h"

namespace ly {

namespace {

// Three segments mean a link with at most two bends.
constexpr int kMaxSegments = 3;
constexpr double kGoldPerSegment = 10;
// A board that no reshuffle can open (a single pair walled in by nothing) would loop for ever.
constexpr int kMaxShufflesInARow = 200;

// A tile has no identity of its own: pairs name tiles by their position in the vector and hold
// only until that vector is replaced.
struct Tile {
    Vector2Int square;
    int picture;
};

using Pair = std::pair<std::size_t, std::size_t>;

// Finds each pair once, with the lower index first: three equal tiles that all link give (0, 1),
// (0, 2) and (1, 2). The pictures are compared first, which spares a path search for unequal
// tiles.
std::vector<Pair> LinkablePairs(const std::vector<Tile>& tiles) {
    std::vector<Vector2Int> squares;
    squares.reserve(tiles.size());
    for (const Tile& tile : tiles) squares.push_back(tile.square);
    LinkProcess link(squares);
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < tiles.size(); ++i)
        for (std::size_t j = i + 1; j < tiles.size(); ++j)
            if (tiles[i].picture == tiles[j].picture &&
                link.HasLink(tiles[i].square, tiles[j].square, kMaxSegments))
                pairs.push_back({i, j});
    return pairs;
}

// The order is kept but later tiles move up, so pairs found before the removal must not be used on
// the result.
std::vector<Tile> Without(const std::vector<Tile>& tiles, Pair pair) {
    std::vector<Tile> rest;
    rest.reserve(tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (i != pair.first && i != pair.second) rest.push_back(tiles[i]);
    return rest;
}

// Needs at least one pair, as size() - 1 would wrap around on an empty list. The random player
// picks evenly; the other looks one move ahead and takes the pair that leaves the most linkable
// pairs.
Pair Choose(const std::vector<Tile>& tiles, const std::vector<Pair>& pairs, SimulationSkill skill,
            std::mt19937& random) {
    if (skill == SimulationSkill::Random)
        return pairs[std::uniform_int_distribution<std::size_t>(0, pairs.size() - 1)(random)];
    std::size_t best = 0, bestOpen = 0;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const std::size_t open = LinkablePairs(Without(tiles, pairs[k])).size();
        // The first pair always sets the mark, even when it leaves nothing open, as the last pair
        // of a board does. On a tie the earlier pair stays.
        if (k == 0 || open > bestOpen) {
            best = k;
            bestOpen = open;
        }
    }
    return pairs[best];
}

// The pointer leads into the given vector and lasts only as long as that stays unchanged; an empty
// square gives nullptr.
const Tile* TileAt(const std::vector<Tile>& tiles, Vector2Int square) {
    for (const Tile& tile : tiles)
        if (tile.square == square) return &tile;
    return nullptr;
}

// The special couple as the board runs it: once the player has removed a fifth to a half of the
// tiles, an equal pair that cannot be linked at that moment is marked for a limited time.
class SimulatedCouple {
public:
    // Keeps a reference to the features, which must outlive the couple. A minimum of 0 or less
    // turns the couple off, and then no random number is drawn.
    SimulatedCouple(const SimulationFeatures& features, std::size_t tiles, std::mt19937& random)
        : _features(features) {
        if (features.coupleMinTiles <= 0 || tiles < static_cast<std::size_t>(features.coupleMinTiles)) {
            _phase = Phase::Ended;
            return;
        }
        // A count of tiles left: a board of 100 gets a value from 50 to 80.
        _showBelow = std::uniform_real_distribution<double>(0.5, 0.8)(random) * static_cast<double>(tiles);
    }

    bool Marked() const { return _phase == Phase::Marked; }
    bool Shown() const { return _shown; }
    bool Won() const { return _won; }

    // Before each move: marks the couple once enough tiles are gone.
    void BeforeMove(const std::vector<Tile>& tiles, std::mt19937& random) {
        if (_phase != Phase::Waiting || static_cast<double>(tiles.size()) >= _showBelow) return;
        // There is one try only. If every equal pair can be linked at this moment, the couple ends
        // without being shown.
        _shown = Choose(tiles, random);
        _phase = _shown ? Phase::Marked : Phase::Ended;
    }

    // A reshuffle that parted the couple's pictures moves the marks; the clock runs on.
    void AfterShuffle(const std::vector<Tile>& tiles, std::mt19937& random) {
        // Both lookups find a tile while the couple is marked, because Move() ends that phase as
        // soon as either tile goes. If the two pictures are still equal, the marks stay where they
        // are.
        if (Marked() && TileAt(tiles, _first)->picture != TileAt(tiles, _second)->picture &&
            !Choose(tiles, random))
            _phase = Phase::Ended;
    }

    bool IsCouple(const std::vector<Tile>& tiles, Pair pair) const {
        const Vector2Int a = tiles[pair.first].square, b = tiles[pair.second].square;
        return (a == _first && b == _second) || (a == _second && b == _first);
    }

    // The move took `seconds`; true when it pays the prize (either tile removed in time).
    bool Move(const std::vector<Tile>& tiles, Pair pair, double seconds) {
        if (!Marked()) return false;
        // The move's own time counts first, so a move that ends exactly on the limit is too late:
        // with 30 seconds, 29.9 wins and 30 does not.
        _elapsed += seconds;
        if (_elapsed >= _features.coupleSeconds) {
            _phase = Phase::Ended;
            return false;
        }
        // One marked tile is enough, even when it was linked to some third tile with the same
        // picture.
        for (std::size_t index : {pair.first, pair.second})
            if (tiles[index].square == _first || tiles[index].square == _second) {
                _phase = Phase::Ended;
                _won = true;
            }
        return _won;
    }

private:
    // Runs forward only, so a couple is marked at most once and pays at most once.
    enum class Phase { Waiting, Marked, Ended };

    // The board's choice: the tiles shuffled, then the first equal pair that no link joins.
    bool Choose(const std::vector<Tile>& tiles, std::mt19937& random) {
        std::vector<Tile> shuffled = tiles;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        std::vector<Vector2Int> squares;
        for (const Tile& tile : tiles) squares.push_back(tile.square);
        LinkProcess link(squares);
        for (std::size_t i = 0; i < shuffled.size(); ++i)
            for (std::size_t j = i + 1; j < shuffled.size(); ++j)
                if (shuffled[i].picture == shuffled[j].picture &&
                    !link.HasLink(shuffled[i].square, shuffled[j].square, kMaxSegments)) {
                    _first = shuffled[i].square;
                    _second = shuffled[j].square;
                    return true;
                }
        return false;
    }

    const SimulationFeatures& _features;
    Phase _phase = Phase::Waiting;
    double _showBelow = 0;
    double _elapsed = 0;
    Vector2Int _first, _second;
    bool _shown = false, _won = false;
};

// The challenge taken at the start of the board, with the extra time accepted when the limit is missed.
void PlayChallenge(const SimulationFeatures& features, int tiles, bool cleared, LevelPlay& play) {
    if (!features.challenge) return;
    const int limit = TimeChallengeArea::PrizeFor(tiles, features.challengePrizesWon).seconds;
    // Recorded even for a board that was not cleared, which can be neither won nor rescued.
    play.challengeSeconds = limit;
    if (!cleared) return;
    // Exactly on the limit still wins. A rescue is counted only when the limit itself was missed,
    // so the two never hold together.
    play.challengeWon = play.seconds <= limit;
    play.challengeRescued =
        !play.challengeWon && play.seconds <= limit + TimeChallengeArea::BonusSeconds(limit);
}

// A path of n points has n - 1 segments: 2 points make a straight link, 4 points one with two
// bends. The pair must be linkable.
int Segments(const std::vector<Tile>& tiles, Pair pair) {
    std::vector<Vector2Int> squares;
    for (const Tile& tile : tiles) squares.push_back(tile.square);
    LinkProcess link(squares);
    std::vector<Vector2Int> path;
    link.GetLink(tiles[pair.first].square, tiles[pair.second].square, kMaxSegments, path);
    return static_cast<int>(path.size()) - 1;
}

}  // namespace

// The fewer pairs there are, the longer the search: 1 pair takes 7.5 seconds, 6 pairs take 2.5.
// Zero is treated as 1 to avoid a division by zero.
double SecondsForMove(int linkablePairs) { return 1.5 + 6.0 / std::max(1, linkablePairs); }

const char* SkillName(SimulationSkill skill) {
    return skill == SimulationSkill::Random ? "random" : "keep_open";
}

LevelPlay PlayLevelOnce(const BoardTemplate& level, int pictureCount, SimulationSkill skill,
                        const SimulationFeatures& features, std::mt19937& random) {
    std::vector<Tile> tiles;
    for (const TemplateSquare& square : level.tiles) tiles.push_back({{square.x, square.y}, 0});
    // Deal as the board does: tiles in random order, two by two.
    std::vector<std::size_t> order(tiles.size());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    // Neighbours in the random order share a picture, so an even board has a partner for each
    // tile. With 8 tiles and 3 pictures the pairs get 0, 1, 2 and 0 again.
    for (std::size_t k = 0; k < order.size(); ++k)
        tiles[order[k]].picture = static_cast<int>(k / 2) % std::max(1, pictureCount);

    LevelPlay play;
    SimulatedCouple couple(features, tiles.size(), random);
    bool cleared = true;
    while (!tiles.empty()) {
        couple.BeforeMove(tiles, random);
        std::vector<Pair> pairs = LinkablePairs(tiles);
        if (pairs.empty()) {
            // Counts the dead end once, however many reshuffles it takes; those are counted
            // separately.
            ++play.stuck;
            for (int attempt = 0; pairs.empty() && attempt < kMaxShufflesInARow; ++attempt) {
                std::vector<int> pictures;
                for (const Tile& tile : tiles) pictures.push_back(tile.picture);
                std::shuffle(pictures.begin(), pictures.end(), random);
                // Only the pictures change places. The squares stay, so the shape of the board is
                // the same after a reshuffle.
                for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i].picture = pictures[i];
                ++play.shuffles;
                pairs = LinkablePairs(tiles);
            }
            if (pairs.empty()) {
                // Moves, gold and time up to this point remain in the result.
                cleared = false;
                break;
            }
            couple.AfterShuffle(tiles, random);
        }
        Pair pair = Choose(tiles, pairs, skill, random);
        // The planning player prefers the marked couple to the pair chosen above as soon as it can
        // be linked.
        if (skill == SimulationSkill::KeepOpen && couple.Marked())
            for (const Pair& linkable : pairs)
                if (couple.IsCouple(tiles, linkable)) pair = linkable;
        const double seconds = SecondsForMove(static_cast<int>(pairs.size()));
        play.seconds += seconds;
        play.gold += kGoldPerSegment * Segments(tiles, pair);
        if (couple.Move(tiles, pair, seconds)) play.gold += features.coupleGold;
        ++play.moves;
        // Comes last in the round, because the gold and the couple above still read the pair's
        // tiles by index.
        tiles = Without(tiles, pair);
    }
    play.coupleShown = couple.Shown();
    play.coupleWon = couple.Won();
    // The count comes from the template, as `tiles` is empty after a cleared board.
    PlayChallenge(features, static_cast<int>(level.tiles.size()), cleared, play);
    return play;
}

LevelFigures PlayLevel(const BoardTemplate& level, int pictureCount, SimulationSkill skill,
                       const SimulationFeatures& features, int runs, std::uint32_t seed) {
    // One generator serves all runs, so the runs differ from each other while the same seed gives
    // the same figures again with the same standard library.
    std::mt19937 random(seed);
    LevelFigures figures;
    figures.runs = runs;
    for (int run = 0; run < runs; ++run) {
        const LevelPlay play = PlayLevelOnce(level, pictureCount, skill, features, random);
        figures.stuck += play.stuck;
        figures.shuffles += play.shuffles;
        figures.moves += play.moves;
        figures.gold += play.gold;
        figures.seconds += play.seconds;
        // A flag adds 0 or 1, so the division below turns the sum into a share: shown in 3 of 4
        // runs gives 0.75.
        figures.coupleShown += play.coupleShown;
        figures.coupleWon += play.coupleWon;
        figures.challengeWon += play.challengeWon;
        figures.challengeRescued += play.challengeRescued;
        // Assigned and not summed: the limit depends on the template and the features, which are
        // the same in every run. It is therefore left out of the division too.
        figures.challengeSeconds = play.challengeSeconds;
    }
    // With no runs the sums stay as they are and nothing is divided by zero.
    if (runs > 0)
        for (double* figure :
             {&figures.stuck, &figures.shuffles, &figures.moves, &figures.gold, &figures.seconds,
              &figures.coupleShown, &figures.coupleWon, &figures.challengeWon, &figures.challengeRescued})
            *figure /= runs;
    return figures;
}

}  // namespace ly
