#pragma once
// The game's sound manager: registers itself in the shared event asset and follows the saved
// sound and music switches (on: volume 1, off: volume 0).

#include "foundation/saved/saved_data_objects.h"
#include "shell/sound/abstract_sound_manager.h"
#include "shell/sound/sound_manager_event.h"

namespace ly {

class SoundManager : public AbstractSoundManager {
public:
    // Editor-set.
    SoundManagerEvent* soundManagerEvent = nullptr;
    SavedDataBoolObject* soundOnSwitch = nullptr;
    SavedDataBoolObject* musicOnSwitch = nullptr;

    void Init() override;

protected:
    void OnDestroy() override;

private:
    static float SwitchVolume(bool on) { return on ? 1.f : 0.f; }
    Subscription _soundSubscription;
    Subscription _musicSubscription;
};

}  // namespace ly
