#pragma once
// The game scene's top bar: the gold counter that the coins fly to and the level number.

#include "platform/engine.h"

namespace ly::game {

struct Hud {
    GameObject* canvas = nullptr;
    GameObject* goldIcon = nullptr;  // where the coins land
};

// Built inactive; the caller activates `canvas` once the scene is wired.
Hud BuildHud(Scene& scene, Camera* uiCamera);

}  // namespace ly::game
