/*
 * Turns a rarity into its name or star count, with Common and any unlisted value sharing the
 * default.
 */
#include "pets/eggs/pet_star.h"

namespace ly {

const char* PetStarName(PetStar star) {
    switch (star) {
        case PetStar::Rare: return "Rare";
        case PetStar::Epic: return "Epic";
        case PetStar::Legendary: return "Legendary";
        default: return "Common";
    }
}

// Stars are the enum value plus one: Epic is 2 and gives 3.
int PetStarToInt(PetStar star) {
    switch (star) {
        case PetStar::Rare: return 2;
        case PetStar::Epic: return 3;
        case PetStar::Legendary: return 4;
        default: return 1;
    }
}

}  // namespace ly
