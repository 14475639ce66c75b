#pragma once
// The one press zoom of the game's buttons and scene buttons: the object's scale follows a curve
// over time from a default scale taken once, then rests on the curve's last value.

#include <optional>

#include "platform/engine/animation_curve.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"

namespace ly {

// The largest key time of the curve (0 for an empty curve).
float CurveLength(const AnimationCurve& curve);

// Takes `target`'s current scale as the default the first time, then zooms from it. The routine
// belongs to a component on the target's object, so the target outlives it.
Routine IeZoom(Transform* target, AnimationCurve curve, Vector3 defaultScale);

// A zoom that remembers its default scale between presses.
struct PressZoom {
    std::optional<Vector3> defaultScale;

    // Starts the zoom on `runner` (a component on the zoomed object) and returns the routine.
    RoutineId Start(Component& runner, Transform& target, const AnimationCurve& curve);
    // Puts the default scale back, if one was taken.
    void Restore(Transform& target) const;
};

// A press that swells the button a little and settles back: what every button of the game uses.
AnimationCurve DefaultPressCurve();

}  // namespace ly
