#pragma once
// Fires sound hooks at the moments of its object's life (a popup's whoosh, a yard's music).

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"

namespace ly {

class SoundPlayer : public Component {
public:
    // Editor-set.
    Hook<> onCreated;
    Hook<> onActivated;
    Hook<> onDeactivated;
    Hook<> onDestroyed;

protected:
    void Awake() override { onCreated.Raise(); }
    void OnEnable() override { onActivated.Raise(); }
    void OnDisable() override { onDeactivated.Raise(); }
    void OnDestroy() override { onDestroyed.Raise(); }
};

}  // namespace ly
