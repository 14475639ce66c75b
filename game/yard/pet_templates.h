#pragma once
// The pet yard's templates: one egg view per egg kind, one pet view per pet kind (with its walking
// gait, wish bubble and sleeping "Z"s), the heart, gold and bonus drops, the food burst and the
// rising texts. All are world pictures seen by the yard's camera.

#include <functional>

#include "game/pet_content.h"
#include "platform/engine/prefab.h"

namespace ly {
class ParticleFoodInstance;
class PopupEvent;
class MoneyStoreObject;
class SavedDataBoolObject;
class FoodDataStore;
}  // namespace ly

namespace ly::game {

// Draw orders inside the yard: the floor, then the egg, pets, their bubbles, drops and texts.
inline constexpr int kYardFloorOrder = -50;
inline constexpr int kYardEggOrder = 5;
inline constexpr int kYardPetOrder = 10;
inline constexpr int kYardBubbleOrder = 20;
inline constexpr int kYardDropOrder = 30;
inline constexpr int kYardTextOrder = 40;

struct PetTemplateWiring {
    const YardSettings* settings = nullptr;
    FoodDataStore* foods = nullptr;
    ParticleFoodInstance* particleFoodInstance = nullptr;
    SavedDataBoolObject* completedTutorialFeed = nullptr;
    PopupEvent* popupEvent = nullptr;
    const Template* popupShopFood = nullptr;
    const Template* popupTimeTravel = nullptr;
    float yardMiddleX = 0;  // world x of the yard's middle
};

// Gives every egg kind and pet kind its view template.
void AssignYardTemplates(PetContent& content, const PetTemplateWiring& wiring);

// A drop that credits `store` (the picture shows what it is).
const Template& DropTemplate(const std::string& name, const std::string& picture, MoneyStoreObject* store);
// The bonus drop: credits `store` at once; a tap on it runs `onTapped`.
const Template& BonusDropTemplate(const std::string& name, const std::string& picture,
                                  MoneyStoreObject* store, std::function<void()> onTapped);
const Template& FoodParticleTemplate();
const Template& YardTextTemplate();

}  // namespace ly::game
