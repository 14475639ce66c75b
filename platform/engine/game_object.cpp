/*
 * Keeps the object tree and reports changes of effective activity to Lifecycle. The parent's
 * _children or the scene's _roots owns an object through a unique_ptr, while _parent and _scene
 * are plain links back. Methods that change the tree or a flag finish that change first and call
 * Lifecycle afterwards, so callbacks see the new state. Destruction is likewise handed to
 * Lifecycle, and routines to RoutineScheduler.
 */
#include "platform/engine/game_object.h"

#include <algorithm>

#include "platform/engine/lifecycle.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace ly {
GameObject::GameObject(std::string name) { SetName(std::move(name)); }

GameObject::~GameObject() {
    // Children first, so their handles read empty before ours.
    _children.clear();
    // Cleared in the destructor's body, so component destructors run while the other members of
    // this object still exist.
    _components.clear();
}

std::unique_ptr<GameObject> GameObject::Create(std::string name) {
    return std::make_unique<GameObject>(std::move(name));
}

// Climbs to the root: one inactive or destroyed ancestor makes the whole branch inactive. A root
// also needs a loaded scene, so a detached tree is never active.
bool GameObject::ActiveInHierarchy() const {
    if (!_activeSelf || _destroyed) return false;
    if (_parent) return _parent->ActiveInHierarchy();
    return _scene && _scene->IsLoaded();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) return;
    bool was = ActiveInHierarchy();
    _activeSelf = active;
    bool now = ActiveInHierarchy();
    // Under an inactive parent only the flag changes, and no callbacks are due.
    if (was == now) return;
    if (now)
        Lifecycle::Activate(*this);
    else
        Lifecycle::Deactivate(*this);
}

// Every object stores its own scene link, which is read when children are added or moved, so the
// whole branch has to be updated together.
void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& c : _children) c->SetSceneRecursive(scene);
}

// Searches direct children only. Among equal names the first in sibling order wins; without a
// match the result is null.
GameObject* GameObject::FindChild(const std::string& name) const {
    for (auto& c : _children)
        if (c->Name() == name) return c.get();
    return nullptr;
}

// Takes ownership of a non-null child and puts it last. The returned pointer stays owned by this
// object.
GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    raw->_parent = this;
    raw->SetSceneRecursive(_scene);
    _children.push_back(std::move(child));
    if (raw->ActiveInHierarchy()) Lifecycle::Activate(*raw);
    return raw;
}

GameObject* GameObject::CreateChild(std::string name) { return AddChild(Create(std::move(name))); }

// Moves the object to the end of the new parent's children, or of the scene's roots for null. Its
// present parent, itself and its own descendants are refused; a descendant as parent would close a
// cycle of ownership.
void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(this))) return;
    // Has to be read before _parent changes. With unscaled parents, an object at local x 2 under a
    // parent at 10 is at 12; under a parent at 5 it needs local 7 to stay there.
    Vector3 world = _transform.Position();
    bool was = ActiveInHierarchy();

    // Take ownership out of the old place.
    std::vector<std::unique_ptr<GameObject>>* from =
        _parent ? &_parent->_children : (_scene ? &_scene->_roots : nullptr);
    if (!from) return;  // a detached root is owned by whoever built it
    auto it = std::find_if(from->begin(), from->end(), [this](auto& p) { return p.get() == this; });
    if (it == from->end()) return;
    // Holds the object between the two lists; erasing a slot that still owned it would destroy it.
    std::unique_ptr<GameObject> self = std::move(*it);
    from->erase(it);

    Scene* scene = parent ? parent->_scene : _scene;
    _parent = parent;
    SetSceneRecursive(scene);
    if (parent)
        parent->_children.push_back(std::move(self));
    else
        scene->_roots.push_back(std::move(self));
    if (worldPositionStays) _transform.SetPosition(world);

    // A move between two active parents gives true both times, so neither call is made.
    bool now = ActiveInHierarchy();
    if (was && !now) Lifecycle::Deactivate(*this);
    if (!was && now) Lifecycle::Activate(*this);
}

int GameObject::GetSiblingIndex() const {
    const auto* list = _parent ? &_parent->_children : (_scene ? &_scene->_roots : nullptr);
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

// A negative or too large index means the last place. `to` is the final position, because the
// object is taken out first: in A, B, C, moving A to 1 gives B, A, C.
void GameObject::SetSiblingIndex(int index) {
    auto* list = _parent ? &_parent->_children : (_scene ? &_scene->_roots : nullptr);
    if (!list) return;
    int from = GetSiblingIndex();
    int last = static_cast<int>(list->size()) - 1;
    int to = index < 0 || index > last ? last : index;
    if (from == to) return;
    auto self = std::move((*list)[from]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(self));
}

// Starts at the parent, so an object isn't a child of itself; SetParent tests that case
// separately.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = _parent; p; p = p->_parent)
        if (p == ancestor) return true;
    return false;
}

// Sets the owner before any callback runs. On an inactive object the component is only stored.
Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_owner = this;
    _components.push_back(std::move(component));
    if (ActiveInHierarchy()) {
        Lifecycle::Awaken(*raw);
        // Awaken may have disabled the component or deactivated the object, so both are asked
        // again.
        if (raw->Enabled() && ActiveInHierarchy()) Lifecycle::Enable(*raw);
    }
    return raw;
}

// Only queues the object, which therefore outlives this call; EngineLoop flushes the queue after
// LateUpdate. Null is ignored.
void Destroy(GameObject* object) {
    if (object) Lifecycle::QueueDestroy(*object);
}
void Destroy(Component* component) {
    if (component) Lifecycle::QueueDestroy(*component);
}
// Doesn't wait for the queue, so the caller must not use the pointer afterwards.
void DestroyImmediate(GameObject* object) {
    if (object) Lifecycle::DestroyNow(*object);
}
void DestroyImmediate(Component* component) {
    if (component) Lifecycle::DestroyNow(*component);
}

// ---- Component ----

std::string Component::ContextName() const { return _owner ? _owner->Name() : Name(); }

// Needs an owner, so it can't be used in a component's constructor, which runs before
// AttachComponent sets one.
Transform& Component::GetTransform() const { return _owner->GetTransform(); }

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _owner && _owner->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _destroyed) return;
    _enabled = enabled;
    // On an inactive object the new flag is kept, but no callback runs now.
    if (!_owner || !_owner->ActiveInHierarchy()) return;
    if (enabled)
        Lifecycle::Enable(*this);
    else
        Lifecycle::Disable(*this);
}

// Refuses with an error and returns 0 when the object is inactive or the component destroyed.
// _enabled isn't tested, so a disabled component on an active object can still start routines.
RoutineId Component::StartRoutine(Routine routine) {
    if (!_owner || !_owner->ActiveInHierarchy() || _destroyed) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                       (_owner ? _owner->Name() : std::string()) + "' is inactive!",
                   this);
        return 0;
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { RoutineScheduler::Stop(id); }
void Component::StopAllRoutines() { RoutineScheduler::StopAll(this); }
bool Component::IsRoutineRunning(RoutineId id) const { return RoutineScheduler::IsRunning(id); }

}  // namespace ly
