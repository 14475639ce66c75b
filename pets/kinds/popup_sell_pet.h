#pragma once
// Selling a pet: shows what the kind's rarity pays in gold and hearts; selling pays both, announces
// them in two gift popups one after the other, and removes the kind's oldest pet.

#include <functional>

#include "foundation/popup/popup.h"
#include "foundation/popup/popup_event.h"
#include "foundation/saved/money_store_object.h"
#include "pets/kinds/pet_upgrade_data.h"
#include "platform/engine/image.h"
#include "platform/engine/label.h"

namespace ly {

class PopupSellPet : public Popup {
public:
    using Popup::Open;

    Image* avatarPetView = nullptr;
    Label* goldValue = nullptr;
    Label* heartValue = nullptr;
    PopupEvent* popupEvent = nullptr;
    MoneyStoreObject* goldStore = nullptr;
    MoneyStoreObject* heartStore = nullptr;

    void Open(IPetUpgradeData* data, std::function<void()> onSold);
    void ClickSell();

private:
    IPetUpgradeData* _data = nullptr;
    std::function<void()> _onSold;
};

}  // namespace ly
