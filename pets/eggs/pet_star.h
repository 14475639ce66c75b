#pragma once
// The rarity of a pet kind and of the pet an egg hatches into.

namespace ly {

enum class PetStar { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

// "Common", "Rare", "Epic" or "Legendary".
const char* PetStarName(PetStar star);
// Stars shown for a rarity: 1 to 4 (1 for any value outside the four).
int PetStarToInt(PetStar star);

}  // namespace ly
