#pragma once
// Counts minutes of active play in 5-second steps and reports each milestone once per install.
// The player counts as playing until no tap has come for secondWaitUseTap seconds.

#include "foundation/save/i_data_storage.h"
#include "platform/engine/interface_object.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"

namespace ly {

class AnalyticsUserPlayedTime : public Component {
public:
    static constexpr const char* kPlayedSecondsKey = "PlayedSeconds";
    static constexpr float kStepSeconds = 5;

    // Editor-set.
    InterfaceObject<IDataStorage> dataStore;
    float secondWaitUseTap = 30;
    int minMinutesReport = 1;
    int maxMinutesReport = 60;
    int stepMinutesReport = 5;
    Hook<int> onGotTime;

    void TriggerUserPlay();
    void TriggerUseStopPlay() { _userPlaying = false; }
    bool UserPlaying() const { return _userPlaying; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine IeWatchEngagement();
    Routine IeCountPlayedTime();
    void AddPlayedStep();

    bool _userPlaying = true;
    float _idleSeconds = 0;
    Subscription _fingerSubscription;
};

}  // namespace ly
