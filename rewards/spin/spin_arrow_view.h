#pragma once
// The wheel's pointer: a segment from p0 to p1 that the prize marks cross, a click at a pitch that
// is high for quick clicks and low for slow ones, and a flick of the pointer either way.

#include "platform/engine/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "shell/sound/pop_sound_player.h"

namespace ly {

class SpinArrowView : public Component {
public:
    // Editor-set.
    GameObject* p0 = nullptr;
    GameObject* p1 = nullptr;
    PopSoundPlayerEvent* popSoundPlayer = nullptr;
    float minPitch = 0.8f;
    float maxPitch = 1.6f;
    float maxTime = 0.3f;
    Animator* animator = nullptr;

    void PlayAnimRotate(bool sign);

private:
    double _lastTimeRotate = 0;
};

// Where an interface object's pivot sits on the screen.
Vector2 ScreenPointOf(const GameObject& object);

}  // namespace ly
