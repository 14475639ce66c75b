#pragma once
// Offline earning: the time the app spends in the background or closed is summed in the save, and
// once it is worth at least 100 hearts the player is offered them, plainly or doubled. The worth
// depends on the pets owned and on the time away, capped at maxMin minutes. While the game runs,
// LastTimePlay follows the clock, so a game that ends without a pause (killed, crashed) does not
// count its play as time away, and a clock set back during play still takes time off the total.

#include "foundation/popup/popup_event.h"
#include "foundation/save/i_data_storage.h"
#include "foundation/saved/money_store_object.h"
#include "pets/kinds/pet_upgrade_data.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/interface_object.h"
#include "platform/engine/routine.h"
#include "shell/ui/popup_queue.h"

namespace ly {

class AutoShowOfflineEarning : public Component {
public:
    static constexpr double kMinOffer = 100;
    // How often a running game marks itself seen; every kMarksPerWrite-th mark asks for a write,
    // the others ride along with the next save.
    static constexpr double kMarkSeconds = 10;
    static constexpr int kMarksPerWrite = 6;

    // Editor-set.
    InterfaceObject<IDataStorage> dataStore;
    PopupEvent* popupEvent = nullptr;
    MoneyStoreObject* heart = nullptr;
    PetDataStore* petDataStore = nullptr;
    float goldFactor = 1;  // hearts per minute per unit of pet value
    double maxMin = 120;
    // When set, the offer waits here for the other popups that open by themselves.
    PopupQueue* popupQueue = nullptr;

    DateTime LastTimePlay();
    void SetLastTimePlay();
    TimeSpan TotalOfflineTime();
    void ResetTotalOfflineTime();

    // Adds the time since LastTimePlay and moves LastTimePlay to now, so no span is counted twice.
    void AddOfflineTime();
    void TryOpenPopup();
    void TriggerOnAppPause() { MarkSeen(true); }
    void TriggerOnAppFocus();
    // The hearts a time away is worth with the pets owned now (0 for no time or a clock set back).
    double Offer(TimeSpan away) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

private:
    void OpenPopup(double goldBonus);
    void OpenPopupIfWorthIt();
    // LastTimePlay := now, first taking off the total what the clock went back since the last mark.
    void MarkSeen(bool write);
    Routine IeMarkSeenWhilePlaying();
    void Receive(double factor);
    IDataStorage* Store() const { return dataStore.Value(); }

    bool _waitingInQueue = false;
};

}  // namespace ly
