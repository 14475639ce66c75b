#pragma once
// Where a scene object sits: local position, a rotation about the view axis (degrees,
// counter-clockwise) and a local scale, relative to its parent. World values compose up the chain.

#include "platform/engine/math.h"

namespace ly {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) { _localPosition = p; }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vector3 LossyScale() const;

    // Local point of this transform to world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* Parent() const;
    GameObject& Owner() const { return _owner; }

private:
    GameObject& _owner;
    Vector3 _localPosition{};
    float _localRotation = 0;
    Vector3 _localScale = Vector3::One();
};

}  // namespace ly
