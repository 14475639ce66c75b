#pragma once
// A level played headless, many times over, the way the auto-player plays it, to see how hard each
// level is: how often the board gets stuck (and is reshuffled), how many moves and how much gold a
// clear takes, and roughly how long a player needs. No engine: the board is its squares and their
// pictures, and the link search is the game's own.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "connect/levels/board_template.h"

namespace ly {

enum class SimulationSkill {
    Random,    // any linkable pair
    KeepOpen,  // the pair whose removal leaves the most linkable pairs
};

// The board's features that change how a level plays, as the game's content sets them.
struct SimulationFeatures {
    // The special couple: boards with at least this many tiles get one (0: never).
    int coupleMinTiles = 0;
    double coupleSeconds = 0;  // how long it stays marked
    double coupleGold = 0;     // its prize
    // The level offers the time challenge; the player presses it at the start of the board.
    bool challenge = false;
    int challengePrizesWon = 0;  // prizes this player has won before: the more, the tighter the time
};

struct LevelPlay {
    int stuck = 0;     // times no pair could be linked
    int shuffles = 0;  // reshuffles it took to get going again
    int moves = 0;
    double gold = 0;     // ten per segment of each link, as the board pays, and the couple's prize
    double seconds = 0;  // a player's time, from the number of choices at each move
    bool coupleShown = false;
    bool coupleWon = false;         // removed before its time ran out
    int challengeSeconds = 0;       // the challenge's time limit, 0 when the level has none
    bool challengeWon = false;      // cleared within the limit
    bool challengeRescued = false;  // cleared only within the extra time
};

struct LevelFigures {
    int runs = 0;
    double stuck = 0, shuffles = 0, moves = 0, gold = 0, seconds = 0;  // means over the runs
    // Fractions of the runs.
    double coupleShown = 0, coupleWon = 0, challengeWon = 0, challengeRescued = 0;
    int challengeSeconds = 0;
};

// Pictures are dealt in pairs, pair k showing picture k modulo `pictureCount` (the skin's size),
// as the board deals them.
// The careless player (`Random`) links the marked couple only when chance picks it; the careful one
// takes it as soon as it can be linked.
LevelPlay PlayLevelOnce(const BoardTemplate& level, int pictureCount, SimulationSkill skill,
                        const SimulationFeatures& features, std::mt19937& random);
LevelFigures PlayLevel(const BoardTemplate& level, int pictureCount, SimulationSkill skill,
                       const SimulationFeatures& features, int runs, std::uint32_t seed);

// A player spends longer finding a move when there are few: a second and a half, plus up to six
// more as the linkable pairs grow scarce.
double SecondsForMove(int linkablePairs);

const char* SkillName(SimulationSkill skill);

}  // namespace ly
