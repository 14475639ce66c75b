/*
 * Runs a curve over an object's scale, one step a frame. PressZoom keeps the scale found at its
 * first start and reuses it, so a press that begins mid-zoom doesn't take a half-zoomed size as
 * the default.
 */
#include "shell/ui/zoom_routine.h"

#include "platform/engine/animation_curve.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

#include <algorithm>

namespace ly {

float CurveLength(const AnimationCurve& curve) {
    float length = 0;
    for (const Keyframe& key : curve.Keys()) length = std::max(length, key.time);
    return length;
}

Routine IeZoom(Transform* target, AnimationCurve curve, Vector3 defaultScale) {
    const float length = CurveLength(curve);
    for (float t = 0; t < length; t += Time::DeltaTime()) {
        target->SetLocalScale(defaultScale * curve.Evaluate(t));
        co_await NextFrame();
    }
    // Frame steps rarely land on the end, so the last value is set explicitly; an empty curve
    // skips the loop and comes straight here.
    target->SetLocalScale(defaultScale * curve.Evaluate(length));
}

RoutineId PressZoom::Start(Component& runner, Transform& target, const AnimationCurve& curve) {
    if (!defaultScale) defaultScale = target.LocalScale();
    return runner.StartRoutine(IeZoom(&target, curve, *defaultScale));
}

// Doesn't stop a running zoom; the caller does that first.
void PressZoom::Restore(Transform& target) const {
    if (defaultScale) target.SetLocalScale(*defaultScale);
}

AnimationCurve DefaultPressCurve() {
    return AnimationCurve({{0, 1, 0, 0}, {0.08f, 0.9f, 0, 0}, {0.2f, 1.04f, 0, 0}, {0.3f, 1, 0, 0}});
}

}  // namespace ly
