/*
 * Turns finger events into down, up and click hooks for a box in the scene. The pressed flag links
 * the two halves: a lift counts only after a press that began inside the box.
 */
#include "shell/ui/collider_button.h"

#include <cmath>

namespace ly {

bool ColliderButton::HitTest(Vector2 screen) const {
    const Camera* view = camera ? camera : Camera::Main();
    if (!view) return false;
    const Transform& transform = GetTransform();
    const Vector3 centre = transform.Position();
    // A plane through the object's centre, facing along the z axis; the finger's ray is tested
    // where it crosses it.
    const Plane plane({0, 0, -1}, centre);
    const Ray ray = view->ScreenPointToRay(screen);
    float enter = 0;
    if (!plane.Raycast(ray, enter)) return false;
    // In local units the scale is already divided out: at scale 2, a point 0.8 from the centre
    // becomes 0.4, inside the half size 0.5 of a unit box.
    const Vector3 local = transform.InverseTransformPoint(ray.GetPoint(enter));
    return std::abs(local.x) <= colliderSize.x * 0.5f && std::abs(local.y) <= colliderSize.y * 0.5f;
}

void ColliderButton::OnEnable() {
    _downSubscription = TouchInput::OnFingerDown().Listen([this](const Finger& f) { OnFingerDown(f); });
    _upSubscription = TouchInput::OnFingerUp().Listen([this](const Finger& f) { OnFingerUp(f); });
}

void ColliderButton::OnDisable() {
    _downSubscription.Reset();
    _upSubscription.Reset();
    // Ends a press silently: neither up nor click fires for it.
    _pressed = false;
}

void ColliderButton::OnFingerDown(const Finger& finger) {
    if (finger.isOverGui || !HitTest(finger.screenPosition)) return;
    _pressed = true;
    onMouseDown.Invoke();
}

void ColliderButton::OnFingerUp(const Finger& finger) {
    if (!_pressed) return;
    // Cleared before the hooks run, so a handler that asks Pressed() sees the button released.
    _pressed = false;
    onMouseUp.Invoke();
    if (!finger.isOverGui && HitTest(finger.screenPosition)) onMouseClick.Invoke();
}

}  // namespace ly
