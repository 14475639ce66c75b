#pragma once
// GameObject: a named node of the scene with an active flag, an ordered list of children (sibling
// order is draw order, last on top), a transform and components. A parent owns its children; a
// scene owns its roots. An object built with GameObject::Create is detached: nothing of its
// lifecycle runs until it is placed into a live scene, so templates can configure components
// before their Awake.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace ly {

class Scene;

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    // A detached object (and subtree) for templates and tests.
    static std::unique_ptr<GameObject> Create(std::string name = "GameObject");

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // The scene this object lives in, or nullptr while detached.
    Scene* GetScene() const { return _scene; }

    // Hierarchy.
    GameObject* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    GameObject* GetChild(std::size_t index) const { return _children.at(index).get(); }
    GameObject* FindChild(const std::string& name) const;
    // Takes ownership of a detached object and places it last among the children.
    GameObject* AddChild(std::unique_ptr<GameObject> child);
    GameObject* CreateChild(std::string name);
    // Moves this object under `parent` (nullptr: to the scene's roots), keeping its world position
    // unless told otherwise.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    bool IsChildOf(const GameObject* ancestor) const;

    // Components.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    bool IsDestroyed() const { return _destroyed; }
    bool IsPendingDestroy() const { return _pendingDestroy; }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;

    void SetSceneRecursive(Scene* scene);
    Component* AttachComponent(std::unique_ptr<Component> component);

    Transform _transform{*this};
    bool _activeSelf = true;
    bool _destroyed = false;
    bool _pendingDestroy = false;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

// Destroy at the end of the current frame (harmless to call twice).
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroy now: OnDisable and OnDestroy run before it returns and handles read empty.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

// ---- templates ----

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) result.push_back(t);
    return result;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : _children)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    if (!includeInactive && !ActiveInHierarchy()) return result;
    for (auto* t : GetComponents<T>()) result.push_back(t);
    for (auto& child : _children)
        for (auto* t : child->GetComponentsInChildren<T>(includeInactive)) result.push_back(t);
    return result;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _owner->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return _owner->GetComponentInParent<T>();
}

}  // namespace ly
