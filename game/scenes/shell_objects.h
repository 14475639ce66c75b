#pragma once
// The game scene's shell: the sound manager with the music, the two pop players the board calls,
// the back key and the toasts.

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace ly {
class PopupConfirmQuit;
}

namespace ly::game {

// Built inactive under one root; the caller activates it. The sound manager comes first, so it is
// registered before anything plays.
GameObject* BuildShellObjects(Scene& scene, PopupConfirmQuit* quitPopup);
// The toast canvas, over everything else. Built inactive.
GameObject* BuildToastCanvas(Scene& scene);

}  // namespace ly::game
