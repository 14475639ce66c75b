#pragma once
// The tile-removal pop: each pop of a run plays a step higher, and the eighth glides back down to
// the floor pitch and starts the run again.

#include "platform/engine/asset.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"

namespace ly {

class PopSoundPlayerEvent;

class PopSoundPlayer : public Component {
public:
    // Editor-set.
    PopSoundPlayerEvent* eventObject = nullptr;
    AudioSource* source = nullptr;
    float floorPitch = 1.0f;

    void Play(float pitch);
    void PlayAutoPitch();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine IeGlideToFloor();
    void StopGlide();

    int _playAutoPitchCount = 0;
    int _playAutoPitchMaxCount = 8;
    float _pitchStep = 0.22f;
    RoutineId _glide = 0;
};

// The shared door to the scene's pop player; silent while none is registered.
class PopSoundPlayerEvent : public Asset {
public:
    PopSoundPlayer* Instance() const { return _instance.Get(); }
    void SetInstance(PopSoundPlayer* player) { _instance = player; }

    void Play(float pitch) {
        if (auto* player = Instance()) player->Play(pitch);
    }
    void PlayAutoPitch() {
        if (auto* player = Instance()) player->PlayAutoPitch();
    }

private:
    Handle<PopSoundPlayer> _instance;
};

}  // namespace ly
