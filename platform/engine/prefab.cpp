/*
 * Turns a template into an object in the scene: the factory builds a detached subtree, which is
 * renamed and then moved into its parent or the active scene.
 */
#include "platform/engine/prefab.h"

#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace ly {

std::unique_ptr<GameObject> Template::Build() const {
    if (!_factory) return nullptr;
    auto built = _factory();
    if (built) built->SetName(Name());
    return built;
}

GameObject* Instantiate(const Template& original, GameObject* parent) {
    auto copy = original.Build();
    // Also reached when a factory exists but returned null.
    if (!copy) {
        Log::Error("The template '" + original.Name() + "' has no factory");
        return nullptr;
    }
    copy->SetName(original.Name() + "(Clone)");
    return parent ? parent->AddChild(std::move(copy)) : SceneManager::ActiveScene().AddRoot(std::move(copy));
}

}  // namespace ly
