#pragma once
// Mutes one source by a saved switch (on: volume 1, off: volume 0) while its object is active.

#include "foundation/saved/saved_data_objects.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"

namespace ly {

class SoundVolumeControl : public Component {
public:
    // Editor-set.
    SavedDataBoolObject* switchBool = nullptr;
    AudioSource* source = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(bool on);
    Subscription _subscription;
};

}  // namespace ly
