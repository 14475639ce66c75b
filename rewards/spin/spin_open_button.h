#pragma once
// The main game's button that opens the wheel. Its red dot says a spin can be taken now: the
// player has reached the level, holds a ticket or can watch an advert, and the bank is not empty.

#include "ads_analytics/ads_manager.h"
#include "foundation/saved/saved_data_objects.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "rewards/spin/spin_time_data_store.h"

namespace ly {

class ButtonOpenSpinPopupView : public Component {
public:
    // Editor-set.
    GameObject* redDot = nullptr;
    int requireLevelIndex = 0;
    AdsManager* adsManager = nullptr;
    SavedDataIntObject* spinCount = nullptr;
    SavedDataIntObject* levelIndex = nullptr;
    SpinTimeDataStore* spinTimeDataStore = nullptr;

    void UpdateView();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription _loadedSubscription;
    Subscription _countSubscription;
    Subscription _levelSubscription;
    Subscription _statusSubscription;
};

}  // namespace ly
