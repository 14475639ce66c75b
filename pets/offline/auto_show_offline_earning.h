#pragma once
// Offline earning: the time the app spends in the background or closed is summed in the save, and
// once it is worth at least 100 hearts the player is offered them, plainly or doubled. The worth
// depends on the pets owned and on the time away, capped at maxMin minutes.

#include "foundation/popup/popup_event.h"
#include "foundation/save/i_data_storage.h"
#include "foundation/saved/money_store_object.h"
#include "pets/kinds/pet_upgrade_data.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/interface_object.h"

namespace ly {

class AutoShowOfflineEarning : public Component {
public:
    static constexpr double kMinOffer = 100;

    // Editor-set.
    InterfaceObject<IDataStorage> dataStore;
    PopupEvent* popupEvent = nullptr;
    MoneyStoreObject* heart = nullptr;
    PetDataStore* petDataStore = nullptr;
    float goldFactor = 1;  // hearts per minute per unit of pet value
    double maxMin = 120;

    DateTime LastTimePlay();
    void SetLastTimePlay();
    TimeSpan TotalOfflineTime();
    void ResetTotalOfflineTime();

    // Adds the time since LastTimePlay and moves LastTimePlay to now, so no span is counted twice.
    void AddOfflineTime();
    void TryOpenPopup();
    void TriggerOnAppPause() { SetLastTimePlay(); }
    void TriggerOnAppFocus();
    // The hearts a time away is worth with the pets owned now (0 for no time or a clock set back).
    double Offer(TimeSpan away) const;

protected:
    void Awake() override;
    void OnEnable() override { TryOpenPopup(); }
    void OnApplicationPause(bool paused) override;

private:
    void OpenPopup(double goldBonus);
    void Receive(double factor);
    IDataStorage* Store() const { return dataStore.Value(); }
};

}  // namespace ly
