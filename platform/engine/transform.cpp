/*
 * Converts points, positions, rotations and scales between an object's local space and the world
 * by recursing through its parents. Nothing is cached, so each world value is computed from the
 * current local values on every call. The setters do the reverse and store a local value that
 * gives the requested world value under the present parent.
 */
#include "platform/engine/transform.h"

#include <cmath>
#include <numbers>

#include "platform/engine/game_object.h"

namespace ly {
namespace {

Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(r), s = std::sin(r);
    // Turning (1, 0) by 90 degrees gives (0, 1); z passes through unchanged.
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Transform* Transform::Parent() const {
    GameObject* p = _owner.Parent();
    return p ? &p->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotation, then translation; the inverse has to undo them in the opposite order.
    Vector3 inParent = Rotate(Vector3::Scale(local, _localScale), _localRotation) + _localPosition;
    Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* parent = Parent();
    Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vector3 v = Rotate(inParent - _localPosition, -_localRotation);
    // A zero scale has no inverse, so that axis yields 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    return {safeDiv(v.x, _localScale.x), safeDiv(v.y, _localScale.y), safeDiv(v.z, _localScale.z)};
}

Vector3 Transform::Position() const {
    Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 world) {
    Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const {
    Transform* parent = Parent();
    return (parent ? parent->Rotation() : 0.f) + _localRotation;
}

void Transform::SetRotation(float worldDegrees) {
    Transform* parent = Parent();
    // Under a parent at 45 degrees, asking for 75 stores 30.
    _localRotation = worldDegrees - (parent ? parent->Rotation() : 0.f);
}

Vector3 Transform::LossyScale() const {
    Transform* parent = Parent();
    // Multiplies axis by axis and ignores rotation, so under a turned parent with uneven scale it
    // is not the exact world scale.
    return parent ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

}  // namespace ly
