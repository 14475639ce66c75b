/*
 * Hands out copies of a template, reusing the first inactive one and instantiating another only
 * when there is none. Destroyed copies are dropped from the list before each search, so their raw
 * pointers are not followed. Handing out a copy does not mark it as taken: until its view is
 * activated, the next request may return the same one.
 */
#include "foundation/pool/pooler.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/prefab.h"

#include <algorithm>

namespace ly {

IObjPooler* PoolerStore::GetObj(const Template* original) {
    if (!original) return nullptr;
    if (IObjPooler* reused = FirstInactive()) return reused;
    return MakeCopy(*original, nullptr);
}

IObjPooler* PoolerStore::GetObj(const Template* original, GameObject* parent) {
    if (!original) return nullptr;
    if (IObjPooler* reused = FirstInactive()) {
        // Keep the template's local placement, as a fresh copy under `parent` would have it.
        reused->GetGameObject().SetParent(parent, false);
        return reused;
    }
    return MakeCopy(*original, parent);
}

std::vector<IObjPooler*> PoolerStore::ListActive() {
    ForgetDestroyed();
    std::vector<IObjPooler*> active;
    for (auto& copy : _listObj)
        if (copy.pooler->PoolerStatus() == ObjPoolerStatus::Active) active.push_back(copy.pooler);
    return active;
}

void PoolerStore::InactiveAll() {
    ForgetDestroyed();
    // Inactive() may run view code that asks this store for copies: walk a snapshot.
    std::vector<Copy> snapshot = _listObj;
    // The component is tested again because an earlier Inactive() in this loop may have destroyed
    // a later copy.
    for (auto& copy : snapshot)
        if (copy.component && copy.pooler->PoolerStatus() != ObjPoolerStatus::Inactive)
            copy.pooler->Inactive();
}

IObjPooler* PoolerStore::FirstInactive() {
    ForgetDestroyed();
    for (auto& copy : _listObj)
        if (copy.pooler->PoolerStatus() == ObjPoolerStatus::Inactive) return copy.pooler;
    return nullptr;
}

IObjPooler* PoolerStore::MakeCopy(const Template& original, GameObject* parent) {
    GameObject* object = Instantiate(original, parent);
    if (!object) return nullptr;
    auto* pooler = object->GetComponent<IObjPooler>();
    if (!pooler) {
        Log::Error("The template '" + original.Name() + "' has no pooled view", object);
        // Without a view the object could not be tracked or reused, so it is not left in the
        // scene.
        DestroyImmediate(object);
        return nullptr;
    }
    // Neither active nor available: the copy is not listed or handed out again until its own
    // set-up changes the status.
    pooler->SetPoolerStatus(ObjPoolerStatus::DontKnow);
    // The handle is kept beside the raw interface pointer to tell when that pointer has died.
    _listObj.push_back({Handle<Component>(dynamic_cast<Component*>(pooler)), pooler});
    return pooler;
}

void PoolerStore::ForgetDestroyed() {
    std::erase_if(_listObj,
                  [](const Copy& copy) { return !copy.component || copy.component->IsDestroyed(); });
}

void Pooler::InActiveAll() {
    for (auto& [id, store] : _dict) store.InactiveAll();
}

}  // namespace ly
