#pragma once
// The engine's side of the component lifecycle: activation, deactivation and destruction of
// subtrees, and the per-frame passes. Feature code never calls this directly.

#include <vector>

#include "platform/engine/game_object.h"

namespace ly {

class Lifecycle {
public:
    static void Activate(GameObject& root);
    static void Deactivate(GameObject& root);
    static void DestroyNow(GameObject& object);
    static void DestroyNow(Component& component);
    static void Awaken(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);

    // Every component active in the hierarchy of the live scenes, in hierarchy order.
    static std::vector<Handle<Component>> ActiveComponents();
    static void StartPending(const std::vector<Handle<Component>>& components);
    static void UpdateAll(const std::vector<Handle<Component>>& components);
    static void LateUpdateAll(const std::vector<Handle<Component>>& components);
    static void DeliverPause(bool paused);

    static void QueueDestroy(GameObject& object);
    static void QueueDestroy(Component& component);
    static void FlushDestroyQueue();
    static void ClearDestroyQueue();
};

}  // namespace ly
