#pragma once
// GameControllerEventHelper: shows the scene objects of one mode and hides those of the other, and
// follows the registered controller's mini-game events while it is active.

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

class GameController;
class GameControllerInstance;

class GameControllerEventHelper : public Component {
public:
    std::vector<GameObject*> groupShowMiniGames;  // shown while a mini-game is open
    std::vector<GameObject*> groupHideMiniGames;  // shown while none is
    Hook<> onShowMiniGame;
    Hook<> onHideMiniGame;
    GameControllerInstance* gameControllerInstance = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(bool miniGameOpen);

    // The controller subscribed to; it may go first when the scene is torn down.
    Handle<GameController> _controller;
    Subscription _showSubscription, _hideSubscription;
};

}  // namespace ly
