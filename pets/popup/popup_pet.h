#pragma once
// The player's collection of pet kinds: a list of every kind (owned ones in colour, the others as
// silhouettes), slowest earners first, and a panel for the selected kind with its name, rarity
// stars, hearts per minute, the number owned, the egg it hatches from and a sell button.

#include <functional>
#include <string>
#include <vector>

#include "foundation/pool/obj_pooler.h"
#include "foundation/pool/pooler.h"
#include "foundation/popup/popup.h"
#include "foundation/popup/popup_event.h"
#include "pets/eggs/egg_data.h"
#include "pets/kinds/pet_upgrade_data.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/image.h"
#include "platform/engine/label.h"
#include "platform/engine/pointer_handler.h"
#include "platform/engine/prefab.h"

namespace ly {

class PetStarView : public Component {
public:
    // Child i shows exactly when i < the rarity's star count; all white when owned, else black.
    void Setup(PetStar data, bool dataHaveOwned);
    void UpdateView(int stars, bool haveOwned);
};

class TextFormatView : public Component {
public:
    std::string format = "{0}";
    Label* textView = nullptr;

    void SetString(const std::vector<std::string>& inputs);
    void SetAString(const std::string& s) { SetString({s}); }
};

class InfoView : public Component {
public:
    Image* avatarLockedView = nullptr;
    Image* avatarUnlockedView = nullptr;
    Label* nameView = nullptr;
    Label* ownedValueView = nullptr;
    GameObject* ownedArea = nullptr;
    TextFormatView* heartView = nullptr;
    TextFormatView* dropView = nullptr;  // the hearts of each drop, which the rate is paid in
    PetStarView* petStarView = nullptr;
    Image* eggView = nullptr;
    EggDataStore* eggDataStore = nullptr;
    PopupEvent* popupEvent = nullptr;

    void Setup(IPetUpgradeData* data);
    void PressSell();
    IPetUpgradeData* PetData() const { return _petData; }

private:
    IPetUpgradeData* _petData = nullptr;
};

namespace Ui::PopupPet {

class ItemView : public ObjPooler, public IPointerHandler {
public:
    GameObject* highLightView = nullptr;
    Image* avatarLocked = nullptr;
    Image* avatarUnlocked = nullptr;

    void Setup(IPetUpgradeData* data, std::function<void()> onClick);
    IPetUpgradeData* Data() const { return _data; }
    void SetIsHighLight(bool on) {
        if (highLightView) highLightView->SetActive(on);
    }

    bool TakesPress() const override { return true; }
    void HandlePointerClick(const PointerEventData&) override {
        if (_onClick) _onClick();
    }

private:
    IPetUpgradeData* _data = nullptr;
    std::function<void()> _onClick;
};

}  // namespace Ui::PopupPet

class PopupPet : public Popup {
public:
    PetDataStore* petDataStore = nullptr;
    InfoView* infoView = nullptr;
    const Template* itemView = nullptr;  // a Ui::PopupPet::ItemView
    GameObject* itemParent = nullptr;

    void OnOpen() override;
    void UpdateView();
    void SelectFirstItem();
    void SelectItem(Ui::PopupPet::ItemView* row);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetHighLight(Ui::PopupPet::ItemView* row);
    Pooler _pooler;
    std::vector<Subscription> _subscriptions;
};

}  // namespace ly
