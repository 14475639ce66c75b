#pragma once
// What the game controller opens over the board. A mini-game is a template whose root carries an
// IMiniGame; the view that holds the open one is an IMiniGameView. Both are declared here, beside the
// controller, so that the connect puzzle never depends on the mini-games that implement them.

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

class IMiniGame {
public:
    virtual ~IMiniGame() = default;
    // The root scene object of the mini-game.
    virtual GameObject& SceneObject() = 0;
};

class IMiniGameView {
public:
    virtual ~IMiniGameView() = default;
    // Closes any open mini-game, then places a copy of `miniGame` and keeps it as current. A
    // template whose root carries no IMiniGame is not placed.
    virtual void Show(const Template& miniGame) = 0;
    // Destroys the open mini-game at once, if any.
    virtual void HideCurrentGame() = 0;
    virtual IMiniGame* CurrentMiniGame() const = 0;
};

}  // namespace ly
