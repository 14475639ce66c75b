#pragma once
// Component: behaviour attached to a scene object. The engine calls, in this order:
//   Awake      once, when the component is first active in the hierarchy
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first Update
//   Update     once per frame while active and enabled (LateUpdate after all routines)
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  once, when it or its object is destroyed (only if Awake ran)
//   OnApplicationPause(bool) when the app goes to the background (true) and returns (false)
// Timed routines started here stop when the object becomes inactive or the component is destroyed.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ly {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& Owner() const { return *_owner; }
    // A component is named after its object, as the log shows it.
    std::string ContextName() const override;
    Transform& GetTransform() const;

    // The enabled flag of a behaviour; an inactive object's components are never active.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Active in the hierarchy and enabled.
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    bool IsDestroyed() const { return _destroyed; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }

private:
    friend class GameObject;
    friend class Lifecycle;

    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledDelivered = false;  // OnEnable ran and OnDisable has not yet
    bool _started = false;
    bool _destroyed = false;
    bool _pendingDestroy = false;
};

}  // namespace ly
