#pragma once
// Games of the opponent against itself, for the self-play table and the benchmarks: positions grown
// to a given number of stones, balanced openings, and a game played out from an opening.

#include <cstdint>
#include <optional>
#include <vector>

#include "minigames/fiveinarow/caro_types.h"

namespace ly::caro {

// A position of `stones` stones (O first, colours alternating, no five on the board) grown by the
// Easy opponent of each side with seeded ties; a move that would make five is replaced by a random
// harmless cell.
CellMap GrowPosition(int n, int stones, std::uint32_t seed);

// `count` openings of two stones each near the centre, O to move next; distinct from one another.
std::vector<CellMap> BalancedOpenings(int n, int count, std::uint32_t seed);

// Plays from `opening` with O to move, O at `levelO` and X at `levelX`. The winner, or none for a
// full board.
std::optional<CellType> PlayGame(const CellMap& opening, Difficult levelO, Difficult levelX,
                                 std::uint32_t seed);

}  // namespace ly::caro
