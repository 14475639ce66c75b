/*
 * Delivers component callbacks across subtrees and scenes, and carries out destruction. A callback
 * may destroy or deactivate anything, so the passes walk snapshots of handles and check each entry
 * again just before using it. Flags on each component record which callbacks it has had, which
 * keeps Awake and Start single and OnEnable and OnDisable paired. Deferred destruction collects in
 * two queues shared by this code, which FlushDestroyQueue empties through DestroyNow.
 */
#include "platform/engine/lifecycle.h"

#include <algorithm>
#include <exception>

#include "platform/engine/log.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"

namespace ly {
namespace {

// Handles rather than pointers: an entry freed before the flush reads empty and is passed over.
std::vector<Handle<GameObject>> g_objectsToDestroy;
std::vector<Handle<Component>> g_componentsToDestroy;

// Lists parents before their children. With activeOnly, an inactive object cuts off its whole
// subtree.
void CollectSubtree(GameObject& root, std::vector<Handle<GameObject>>& out, bool activeOnly) {
    if (activeOnly && !root.ActiveInHierarchy()) return;
    out.emplace_back(&root);
    for (std::size_t i = 0; i < root.ChildCount(); ++i) CollectSubtree(*root.GetChild(i), out, activeOnly);
}

// A copy, because a callback that adds or removes components would invalidate iteration over the
// live list.
std::vector<Handle<Component>> ComponentsOf(const GameObject& object) {
    std::vector<Handle<Component>> out;
    for (auto& c : object.Components()) out.emplace_back(c.get());
    return out;
}

// Testing ActiveSelf is enough here: the walk starts at scene roots and stops at the first
// inactive object, so everything reached has active ancestors.
void CollectActive(GameObject& object, std::vector<Handle<Component>>& out) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    for (auto& c : object.Components())
        if (c->Enabled() && !c->IsDestroyed()) out.emplace_back(c.get());
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectActive(*object.GetChild(i), out);
}

// Runs `call` and logs (with the component as context) anything it throws, so that one faulty
// component never takes down the frame loop.
template <typename F>
void Guarded(Component& context, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " failed: " + e.what(), &context);
    } catch (...) {
        Log::Error(std::string(what) + " failed: unknown exception", &context);
    }
}

}  // namespace

void Lifecycle::Awaken(Component& c) {
    if (c._awoken || c._destroyed) return;
    // Set before the call, so a nested Awaken returns at the check above. It stays set if Awake
    // throws, and the component still gets its OnDestroy.
    c._awoken = true;
    Guarded(c, "Awake", [&] { c.Awake(); });
}

void Lifecycle::Enable(Component& c) {
    if (c._enabledDelivered || c._destroyed) return;
    c._enabledDelivered = true;
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void Lifecycle::Disable(Component& c) {
    if (!c._enabledDelivered) return;
    // Cleared first, so an OnDisable that destroys its own object does not receive a second
    // OnDisable on the way out.
    c._enabledDelivered = false;
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

// Goes through the snapshot component by component, giving each its Awake and then its OnEnable
// before the next one is woken.
void Lifecycle::Activate(GameObject& root) {
    std::vector<Handle<GameObject>> objects;
    CollectSubtree(root, objects, true);
    for (auto& o : objects) {
        if (!o) continue;  // destroyed at once by an earlier callback
        for (auto& c : ComponentsOf(*o)) {
            // Earlier callbacks may have changed anything: check before every call.
            if (!c || !o || !o->ActiveInHierarchy()) continue;
            Awaken(*c);
            // Awake itself may have disabled or destroyed the component or its object, so
            // everything is asked again.
            if (c && c->Enabled() && o && o->ActiveInHierarchy()) Enable(*c);
        }
    }
}

void Lifecycle::Deactivate(GameObject& root) {
    std::vector<Handle<GameObject>> objects;
    CollectSubtree(root, objects, false);
    for (auto& o : objects) {
        if (!o) continue;
        for (auto& c : ComponentsOf(*o)) {
            // Objects that read active in the hierarchy are left alone, for instance when an
            // earlier callback has switched them back on.
            if (!c || !o || o->ActiveInHierarchy()) continue;
            RoutineScheduler::StopAll(c.Get());
            Disable(*c);
        }
    }
}

// Marks the subtree, delivers the final callbacks, then takes the object out of its owner's list,
// which frees it together with its children.
void Lifecycle::DestroyNow(GameObject& object) {
    if (object._destroyed) return;
    Handle<GameObject> self(&object);
    bool wasActive = object.ActiveInHierarchy();
    std::vector<Handle<GameObject>> objects;
    CollectSubtree(object, objects, false);
    // The whole subtree is marked before any callback runs, so a nested DestroyNow on an object
    // inside it returns at once.
    for (auto& o : objects) o->_destroyed = true;
    if (wasActive) Deactivate(object);
    for (auto& o : objects) {
        if (!o) continue;
        for (auto& c : ComponentsOf(*o)) {
            if (!c || c->_destroyed) continue;
            RoutineScheduler::StopAll(c.Get());
            // Does nothing where OnDisable has already been delivered by Deactivate.
            Disable(*c);
            c->_destroyed = true;
            // A component that was never woken goes without an OnDestroy.
            if (c->_awoken) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    // A callback may have destroyed an ancestor at once, and this object with it.
    if (!self) return;
    // Release the memory from the owner's list; handles read empty from here on.
    GameObject* parent = object._parent;
    Scene* scene = object._scene;
    auto* list = parent ? &parent->_children : (scene ? &scene->_roots : nullptr);
    if (!list) return;  // a detached root: its builder still owns it
    auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == &object; });
    if (it == list->end()) return;
    // Taken out before the erase, so destructors run when the function returns and the list no
    // longer holds an empty slot.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    list->erase(it);
}

// Follows the same order as for an object, but removes only this component from its owner.
void Lifecycle::DestroyNow(Component& c) {
    if (c._destroyed) return;
    Handle<Component> self(&c);
    RoutineScheduler::StopAll(&c);
    Disable(c);
    c._destroyed = true;
    if (c._awoken) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    if (!self) return;  // its object went at once inside the callback
    auto& list = c._owner->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it == list.end()) return;
    std::unique_ptr<Component> doomed = std::move(*it);
    list.erase(it);
}

std::vector<Handle<Component>> Lifecycle::ActiveComponents() {
    std::vector<Handle<Component>> out;
    // The persistent scene comes first, so its components precede those of the active scene in
    // every pass that uses this list.
    for (Scene* scene : {&SceneManager::PersistentScene(), &SceneManager::ActiveScene()}) {
        if (!scene->IsLoaded()) continue;
        for (auto& root : scene->Roots()) CollectActive(*root, out);
    }
    return out;
}

void Lifecycle::StartPending(const std::vector<Handle<Component>>& components) {
    for (auto& c : components) {
        if (!c || c->_started || !c->IsActiveAndEnabled()) continue;
        // Set before the call, so a Start that throws is not retried and the component goes on to
        // receive updates.
        c->_started = true;
        Guarded(*c, "Start", [&] { c->Start(); });
    }
}

void Lifecycle::UpdateAll(const std::vector<Handle<Component>>& components) {
    for (auto& c : components) {
        // A component added since the last StartPending has not started yet and waits, so Start
        // precedes its first Update.
        if (!c || !c->_started || !c->IsActiveAndEnabled()) continue;
        Guarded(*c, "Update", [&] { c->Update(); });
    }
}

void Lifecycle::LateUpdateAll(const std::vector<Handle<Component>>& components) {
    for (auto& c : components) {
        if (!c || !c->_started || !c->IsActiveAndEnabled()) continue;
        Guarded(*c, "LateUpdate", [&] { c->LateUpdate(); });
    }
}

// Takes its own snapshot and does not ask for _started, so a component can hear of a pause before
// its Start.
void Lifecycle::DeliverPause(bool paused) {
    for (auto& c : ActiveComponents()) {
        if (!c || !c->IsActiveAndEnabled()) continue;
        Guarded(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    }
}

void Lifecycle::QueueDestroy(GameObject& object) {
    if (object._destroyed || object._pendingDestroy) return;
    // Keeps repeated requests from queueing the object twice.
    object._pendingDestroy = true;
    g_objectsToDestroy.emplace_back(&object);
}

void Lifecycle::QueueDestroy(Component& component) {
    if (component._destroyed || component._pendingDestroy) return;
    component._pendingDestroy = true;
    g_componentsToDestroy.emplace_back(&component);
}

void Lifecycle::FlushDestroyQueue() {
    // Destruction callbacks may queue more; keep going until the queues are empty.
    while (!g_componentsToDestroy.empty() || !g_objectsToDestroy.empty()) {
        // Moved into a local so that callbacks queueing more append to the shared vector, not to
        // the one being iterated.
        auto components = std::move(g_componentsToDestroy);
        g_componentsToDestroy.clear();
        for (auto& c : components)
            if (c) DestroyNow(*c);
        // Read only after the components are done, so objects queued by their callbacks go in this
        // same round. If a parent and its child are both queued, parent first, the child's handle
        // is empty when its turn comes.
        auto objects = std::move(g_objectsToDestroy);
        g_objectsToDestroy.clear();
        for (auto& o : objects)
            if (o) DestroyNow(*o);
    }
}

void Lifecycle::ClearDestroyQueue() {
    g_objectsToDestroy.clear();
    g_componentsToDestroy.clear();
}

}  // namespace ly
