#pragma once
// DollarFlyUp: one pooled coin. Setup() bursts it a random short way from where it stands, then
// flies it to a position, runs the landing action and hands it back to its pool. Positions and
// the radius are world units for a coin in the world and screen pixels for one on a canvas
// (see effect_position.h).

#include <functional>

#include "foundation/pool/obj_pooler.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"

namespace ly {

class DollarFlyUp : public ObjPooler {
public:
    float radius = 60;    // how far the burst may throw it
    float time1 = 0.25f;  // seconds of the burst
    float time2 = 0.6f;   // seconds of the flight

    // Activates the coin and starts its flight from where it stands.
    void Setup(Vector3 worldPosition, std::function<void()> callback);

    // Ease-out cubic of the two legs: 1 - (1 - x)^3 on x clamped to [0, 1].
    static float Ease(float x);

private:
    Routine IeFly(Vector3 start, Vector3 burstPoint, Vector3 target, std::function<void()> callback);
    RoutineId _flight = 0;
};

}  // namespace ly
