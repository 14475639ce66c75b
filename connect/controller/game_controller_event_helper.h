#pragma once
// GameControllerEventHelper: shows the scene objects of one mode and hides those of the other, and
// follows the registered controller's mini-game events while it is active.

#include <vector>

#include "platform/engine.h"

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
    EventToken _showToken = 0, _hideToken = 0;
};

}  // namespace ly
