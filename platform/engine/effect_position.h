#pragma once
// Where the effects place what they move. In the world a position is a world point and a local
// point is in the parent's transform. Under a canvas, which is drawn over the screen and has no
// world of its own, a position is the screen point (pixels) of the object's pivot and a local point
// is in the parent's rectangle space, so a coin on the interface can fly to the gold counter
// wherever the counter's anchors put it.

#include <optional>

#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace ly {

bool IsOnCanvas(const GameObject& object);
Vector3 EffectPosition(const GameObject& object);
void SetEffectPosition(GameObject& object, Vector3 position);
void SetEffectLocalPosition(GameObject& object, Vector3 local);
// A screen point as a local point of `space` (its rectangle under a canvas, else its transform
// through `camera`); nothing when `space` is scaled to nothing.
std::optional<Vector3> ScreenToEffectLocal(const GameObject& space, const Camera& camera, Vector2 screen);

}  // namespace ly
