#pragma once
// The press zoom for scene buttons, played from a hook (a collider button's down, say).

#include "platform/engine/animation_curve.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "shell/ui/zoom_routine.h"

namespace ly {

class ColliderButtonAnim : public Component {
public:
    // Editor-set.
    AnimationCurve curve = DefaultPressCurve();

    void PlayAnimZoom() {
        StopAllRoutines();
        _zoom.Start(*this, GetTransform(), curve);
    }

private:
    PressZoom _zoom;
};

}  // namespace ly
