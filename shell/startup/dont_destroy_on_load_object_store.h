#pragma once
// Keeps its scene object (and so the objects under it) alive across scene loads.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace ly {

class DontDestroyOnLoadObjectStore : public Component {
protected:
    void Awake() override { SceneManager::DontDestroyOnLoad(&Owner()); }
};

}  // namespace ly
