#pragma once
// The mini-games in the game scene: the game controller with the view that holds the open one, the
// buttons that open each over the board, and the shared assets their templates are wired to.

#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/prefab.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/animator.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/label.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace ly {
class LevelGenerator;
}

namespace ly::game {

struct Hud;

struct MiniGameObjects {
    GameObject* controller = nullptr;  // built inactive
    GameObject* menu = nullptr;        // the buttons' canvas, built inactive
};

// `hideWhileOpen` are the main game's controls, hidden while a mini-game is open; `helpButtons`
// (hint, shuffle) the controller hides and shows itself as it pauses and resumes the board.
MiniGameObjects BuildMiniGames(Scene& scene, Camera* mainCamera, Hud& hud,
                               std::vector<GameObject*> hideWhileOpen, std::vector<GameObject*> helpButtons);

}  // namespace ly::game
