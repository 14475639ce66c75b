#pragma once
// The pet yard's content (content/pets.json): egg kinds, pet kinds, foods, sell prices and the
// yard's tunable values, made into the configuration assets the yard's components reference.

#include <string>
#include <vector>

#include "foundation/save/i_data_storage.h"
#include "pets/eggs/egg_data.h"
#include "pets/food/food_data.h"
#include "pets/kinds/pet_upgrade_data.h"
#include "platform/json.h"

namespace ly::game {

struct YardSettings {
    float timeLengthToGenerateBonusGold = 90;
    std::int64_t timeSkipSeconds = 1800;
    float idleTime = 1.2f;
    float walkSpeed = 0.9f;  // world units per second of the walk animation
    int bonusDropGold = 50;
    int eggNoticeId = 100;
    int reminderNoticeId = 1;
    float offlineGoldFactor = 1.5f;
    double offlineMaxMin = 120;
    std::vector<int> foodOptions{1, 5, 10};
    int wishPicturesShown = 3;
    int scoreTablePointerLevelIndex = 6;
    std::vector<std::uint64_t> heartMilestones;
};

struct PetContent {
    EggDataStore* eggs = nullptr;
    PetDataStore* pets = nullptr;
    FoodDataStore* foods = nullptr;
    SellConfig* sell = nullptr;
    YardSettings yard;
};

// Reads the document into assets on `store`; entries that cannot be used are logged and skipped.
// Returns the number of problems found (0 for a usable file).
int LoadPetContent(const Json& document, IDataStorage& store, PetContent& content);
// The same from a file; an unreadable file counts as one problem.
int LoadPetContentFile(const std::string& path, IDataStorage& store, PetContent& content);

}  // namespace ly::game
