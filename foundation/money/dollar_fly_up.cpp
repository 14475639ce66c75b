/*
 * Moves one coin frame by frame in two eased legs, from where it stands to a random burst point
 * and on to the target, then runs the landing action and deactivates the coin for reuse.
 */
#include "foundation/money/dollar_fly_up.h"

#include "platform/engine/effect_position.h"
#include "platform/engine/math.h"
#include "platform/engine/random.h"
#include "platform/engine/routine.h"
#include "platform/engine/time.h"

namespace ly {

float DollarFlyUp::Ease(float x) {
    float rest = 1 - Mathf::Clamp01(x);
    return 1 - rest * rest * rest;
}

void DollarFlyUp::Setup(Vector3 worldPosition, std::function<void()> callback) {
    Active();
    Vector3 start = EffectPosition(Owner());
    // The up direction turned about the view axis by a random angle.
    float radians = Random::Range(0.f, 360.f) * 3.14159265f / 180.f;
    Vector3 direction{-std::sin(radians), std::cos(radians), 0};
    Vector3 burstPoint = start + direction * Random::Range(0.f, radius);
    // A flight still running would go on moving this coin alongside the new one.
    StopRoutine(_flight);
    _flight = StartRoutine(IeFly(start, burstPoint, worldPosition, std::move(callback)));
}

Routine DollarFlyUp::IeFly(Vector3 start, Vector3 burstPoint, Vector3 target,
                           std::function<void()> callback) {
    for (float t = 0; t < time1; t += Time::DeltaTime()) {
        SetEffectPosition(Owner(), Vector3::Lerp(start, burstPoint, Ease(t / time1)));
        co_await NextFrame();
    }
    for (float t = 0; t < time2; t += Time::DeltaTime()) {
        SetEffectPosition(Owner(), Vector3::Lerp(burstPoint, target, Ease(t / time2)));
        co_await NextFrame();
    }
    // The loop ends once t reaches time2, before drawing that frame, so the exact landing point is
    // set here, ahead of the callback.
    SetEffectPosition(Owner(), target);
    if (callback) callback();
    Inactive();
}

}  // namespace ly
