#pragma once
// Pooling of views that come and go often. A Pooler keeps, per template, the copies made so far and
// hands out an inactive one before making a new one. Copies are never destroyed by the pool; a copy
// destroyed by its scene is forgotten.

#include <map>
#include <vector>

#include "foundation/pool/obj_pooler.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"

namespace ly {

class PoolerStore {
public:
    // The first copy whose status is Inactive, else a fresh copy (status DontKnow) under `parent`.
    // A fresh copy is not handed out again until it was made inactive once.
    IObjPooler* GetObj(const Template* original);
    // As above, and the copy is moved under `parent` (nullptr: the scene's roots).
    IObjPooler* GetObj(const Template* original, GameObject* parent);
    std::vector<IObjPooler*> ListActive();
    void InactiveAll();

private:
    struct Copy {
        Handle<Component> component;
        IObjPooler* pooler;
    };
    IObjPooler* FirstInactive();
    IObjPooler* MakeCopy(const Template& original, GameObject* parent);
    void ForgetDestroyed();

    std::vector<Copy> _listObj;
};

class Pooler {
public:
    // A copy of `original` cast to T, or nullptr for a missing template (or a copy that is no T).
    template <typename T>
    T* GetObj(const Template* original, GameObject* parent) {
        if (!original) return nullptr;
        return dynamic_cast<T*>(GetPooler(*original).GetObj(original, parent));
    }

    // Templates are told apart by instance id; a store is made on first use.
    PoolerStore& GetPooler(const Template& original) { return GetPooler(original.GetInstanceID()); }
    PoolerStore& GetPooler(int templateId) { return _dict[templateId]; }
    void InActiveAll();

private:
    std::map<int, PoolerStore> _dict;
};

}  // namespace ly
