#pragma once
// An editor-set reference to whatever provides an interface: an asset or component that implements
// T itself, or a scene object carrying a component that does. The lookup runs at every read, so a
// reference re-wired at run time is followed at once.
//     InterfaceObject<IDataStorage> sourceData;   sourceData.objTarget = &store;
//     if (IDataStorage* s = sourceData.Value()) ...

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"

namespace ly {

class AbstractInterfaceObject {
public:
    virtual ~AbstractInterfaceObject() = default;
};

template <typename T>
class InterfaceObject : public AbstractInterfaceObject {
public:
    InterfaceObject() = default;
    InterfaceObject(Object* target) : objTarget(target) {}

    // Editor-set; reads as empty once a scene target is destroyed.
    Handle<Object> objTarget;

    // The provider, or nullptr after logging why there is none.
    T* Value() const {
        Object* target = objTarget.Get();
        if (!target) {
            Log::Warning(ShortTypeName(typeid(T)) + " cannot be null!");
            return nullptr;
        }
        if (auto* provided = dynamic_cast<T*>(target)) return provided;
        if (auto* sceneObject = dynamic_cast<GameObject*>(target))
            if (auto* component = sceneObject->GetComponent<T>()) return component;
        Log::Error("Can't cast " + target->TypeName() + " to " + DemangledTypeName(typeid(T)), target);
        return nullptr;
    }
};

}  // namespace ly
