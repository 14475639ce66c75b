#pragma once
// For tests of the pet yard's data: an in-memory store, a device clock pinned to a known local
// time, and helpers that make egg kinds, pet kinds and foods on that store.

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "foundation/saved/fake_data_storage.h"
#include "pets/eggs/egg_data.h"
#include "pets/food/food_data.h"
#include "pets/kinds/pet_upgrade_data.h"

namespace ly {

class PetsModelFixture : public ::testing::Test {
protected:
    PetsModelFixture() {
        DeviceClock::SetLocalOffset(TimeSpan::Zero());
        DeviceClock::SetUtcNow(DateTime(2026, 3, 14, 9, 0, 0, DateTimeKind::Utc));
    }
    ~PetsModelFixture() override { DeviceClock::UseSystemClock(); }

    void MoveClock(TimeSpan span) { DeviceClock::Advance(span); }

    EggData& MakeEgg(const std::string& id, float hatchSeconds, PetStar star = PetStar::Common,
                     double cost = 100) {
        EggData& egg = eggs.emplace_back();
        egg.SetName(id);
        egg.dataStore.objTarget = &store;
        egg.totalTimeToOpenEgg = hatchSeconds;
        egg.targetPetStar = star;
        egg.cost = cost;
        return egg;
    }
    PetUpgradeData& MakeKind(const std::string& id, PetStar star = PetStar::Common, float speed = 1,
                             double drop = 10) {
        PetUpgradeData& kind = kinds.emplace_back();
        kind.SetName(id);
        kind.dataStore.objTarget = &store;
        kind.star = star;
        kind.petGoldGenerateSpeed = speed;
        kind.goldValueToDrop = drop;
        kind.maxAliveTime = 120;
        return kind;
    }
    FoodData& MakeFood(const std::string& name, double cost = 10) {
        FoodData& food = foods.emplace_back();
        food.SetName(name);
        food.dataStore.objTarget = &store;
        food.foodName = name;
        food.cost = cost;
        return food;
    }

    FakeDataStorage store;
    // Deques: the assets keep their addresses as more are made.
    std::deque<EggData> eggs;
    std::deque<PetUpgradeData> kinds;
    std::deque<FoodData> foods;
};

}  // namespace ly
