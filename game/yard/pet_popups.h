#pragma once
// The pet yard's popups, placed under the popup canvas: the egg shop, the food shop, the pet
// collection with its sell popup, the time-skip offer, the offline earnings and the question
// before the notification permission.

#include "game/pet_content.h"
#include "platform/engine/game_object.h"

namespace ly {
class PopupShopEgg;
class PopupShopFood;
class PopupPet;
class PopupTimeTravel;
class PopupOfflineEarning;
class PopupRequestNotification;
class PetAreaViewInstance;
class SavedDataBoolObject;
class SavedDataIntObject;
}  // namespace ly

namespace ly::game {

struct YardPopups {
    PopupShopEgg* eggShop = nullptr;
    PopupShopFood* foodShop = nullptr;
    PopupPet* pets = nullptr;
    PopupTimeTravel* timeTravel = nullptr;
    PopupOfflineEarning* offline = nullptr;
    PopupRequestNotification* requestNotification = nullptr;
};

struct YardPopupWiring {
    PetContent* content = nullptr;
    PetAreaViewInstance* petAreaViewInstance = nullptr;
    SavedDataBoolObject* completedTutorialBuyFood = nullptr;
    // The egg rows' pointer at a payable price; the shop button's pointer keeps a flag of its own.
    SavedDataBoolObject* passedTutorialBuyEggInShop = nullptr;
    SavedDataIntObject* buyMultipleTimeValue = nullptr;
};

YardPopups BuildYardPopups(GameObject* canvas, const YardPopupWiring& wiring);

}  // namespace ly::game
