#pragma once
// Templates ("prefabs"): a named factory that builds a detached subtree. A copy of a template is
// Instantiate(template, parent); pools, popups, mini-games and board templates all go through it.
// Templates are assets, so they live for the whole process and have stable instance ids.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/asset.h"
#include "platform/engine/game_object.h"

namespace ly {

class Template : public Asset {
public:
    using Factory = std::function<std::unique_ptr<GameObject>()>;

    Template() = default;
    explicit Template(Factory factory) : _factory(std::move(factory)) {}
    void SetFactory(Factory factory) { _factory = std::move(factory); }
    bool HasFactory() const { return static_cast<bool>(_factory); }

    // A fresh detached copy named after the template.
    std::unique_ptr<GameObject> Build() const;

private:
    Factory _factory;
};

// Builds a copy named "<template>(Clone)" and places it under `parent`, or at the active scene's
// roots when parent is nullptr. Its lifecycle runs once it is placed.
GameObject* Instantiate(const Template& original, GameObject* parent = nullptr);

// Finds the first component of type T on a fresh copy's root.
template <typename T>
T* InstantiateAs(const Template& original, GameObject* parent = nullptr) {
    GameObject* copy = Instantiate(original, parent);
    return copy ? copy->GetComponent<T>() : nullptr;
}

}  // namespace ly
