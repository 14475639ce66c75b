#pragma once
// The game scene's top bar: the gold counter that the coins fly to and the level number.

#include <functional>

#include "platform/engine/prefab.h"

#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace ly::Ui {
class GoldView;
}

namespace ly::game {

struct Hud {
    GameObject* canvas = nullptr;
    GameObject* coinCanvas = nullptr;  // the flying coins, over the popups
    GameObject* goldIcon = nullptr;    // where the coins land
    Ui::GoldView* goldView = nullptr;
};

// The flying coin of the interface canvases (a pooled DollarFlyUp).
const Template& CoinTemplate();

// Built inactive; the caller activates both canvases once the scene is wired.
Hud BuildHud(Scene& scene, Camera* uiCamera);

// The buttons under the board, drawn below the popups so a popup covers them. Built inactive.
GameObject* BuildMenuBar(Scene& scene, std::function<void()> openSkins, std::function<void()> openSettings);

}  // namespace ly::game
