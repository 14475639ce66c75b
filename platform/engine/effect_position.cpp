/*
 * Moves and locates objects either through their Transform or, when a Canvas is found above them,
 * through the toScreen matrices of UiSpaceOf. On a canvas, SetEffectPosition turns the screen
 * point into the parent's space and hands it to SetEffectLocalPosition, which shifts
 * anchoredPosition.
 */
#include "platform/engine/effect_position.h"

#include "platform/engine/canvas.h"
#include "platform/engine/rect_transform.h"

namespace ly {
namespace {

// Tests the determinant of the linear part: a zero scale on either axis makes it 0, and then no
// inverse exists.
bool Invertible(const Affine2& m) { return std::fabs(m.a * m.d - m.b * m.c) > 1e-12f; }

}  // namespace

bool IsOnCanvas(const GameObject& object) { return object.GetComponentInParent<Canvas>() != nullptr; }

Vector3 EffectPosition(const GameObject& object) {
    if (!IsOnCanvas(object)) return object.GetTransform().Position();
    // A rectangle's own origin is its pivot, so mapping {0, 0} gives the pivot on screen.
    return Vector3(UiSpaceOf(object).toScreen.Apply({0, 0}));
}

void SetEffectPosition(GameObject& object, Vector3 position) {
    if (!IsOnCanvas(object)) {
        object.GetTransform().SetPosition(position);
        return;
    }
    Affine2 parentToScreen = object.Parent() ? UiSpaceOf(*object.Parent()).toScreen : Affine2{};
    // Under a parent scaled to nothing no local point matches the screen point, so the object
    // stays where it is.
    if (!Invertible(parentToScreen)) return;
    SetEffectLocalPosition(object, Vector3(parentToScreen.Inverse().Apply(position.XY())));
}

void SetEffectLocalPosition(GameObject& object, Vector3 local) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect || !IsOnCanvas(object)) {
        object.GetTransform().SetLocalPosition(local);
        return;
    }
    // Move the pivot by what separates it from `local`, whatever the anchors measure from.
    Affine2 parentToScreen = object.Parent() ? UiSpaceOf(*object.Parent()).toScreen : Affine2{};
    if (!Invertible(parentToScreen)) return;
    Vector2 pivot = parentToScreen.Inverse().Apply(UiSpaceOf(object).toScreen.Apply({0, 0}));
    // With anchoredPosition.x 10, the pivot at 40 and a target of 50, the new value is 10 + (50 -
    // 40) = 20.
    rect->anchoredPosition = rect->anchoredPosition + (local.XY() - pivot);
}

std::optional<Vector3> ScreenToEffectLocal(const GameObject& space, const Camera& camera, Vector2 screen) {
    if (IsOnCanvas(space)) {
        Affine2 toScreen = UiSpaceOf(space).toScreen;
        if (!Invertible(toScreen)) return std::nullopt;
        return Vector3(toScreen.Inverse().Apply(screen));
    }
    const Transform& t = space.GetTransform();
    if (t.LossyScale().x == 0 || t.LossyScale().y == 0) return std::nullopt;
    Vector3 local = t.InverseTransformPoint(camera.ScreenToWorldPoint({screen.x, screen.y, 0}));
    local.z = 0;
    return local;
}

}  // namespace ly
