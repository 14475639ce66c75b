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

struct LevelPlay {
    int stuck = 0;     // times no pair could be linked
    int shuffles = 0;  // reshuffles it took to get going again
    int moves = 0;
    double gold = 0;     // ten per segment of each link, as the board pays
    double seconds = 0;  // a player's time, from the number of choices at each move
};

struct LevelFigures {
    int runs = 0;
    double stuck = 0, shuffles = 0, moves = 0, gold = 0, seconds = 0;  // means over the runs
};

// Pictures are dealt in pairs, pair k showing picture k modulo `pictureCount` (the skin's size),
// as the board deals them.
LevelPlay PlayLevelOnce(const BoardTemplate& level, int pictureCount, SimulationSkill skill, std::mt19937& random);
LevelFigures PlayLevel(const BoardTemplate& level, int pictureCount, SimulationSkill skill, int runs,
                       std::uint32_t seed);

// A player spends longer finding a move when there are few: a second and a half, plus up to six
// more as the linkable pairs grow scarce.
double SecondsForMove(int linkablePairs);

const char* SkillName(SimulationSkill skill);

}  // namespace ly
