#include "connect/controller/game_controller_event_helper.h"
#include "platform/engine.h"

#include "connect/controller/game_controller.h"

namespace ly {

void GameControllerEventHelper::OnEnable() {
    GameController* controller = gameControllerInstance ? gameControllerInstance->Instance() : nullptr;
    if (!controller) return;
    _controller = controller;
    controller->OnShowMiniGame.Resubscribe(_showToken, [this](IMiniGame*) { Apply(true); });
    controller->OnHideMiniGame.Resubscribe(_hideToken, [this] { Apply(false); });
    Apply(controller->CurrentMiniGame() != nullptr);
}

void GameControllerEventHelper::OnDisable() {
    GameController* controller = _controller.Get();
    if (!controller) return;
    controller->OnShowMiniGame.Unsubscribe(_showToken);
    controller->OnHideMiniGame.Unsubscribe(_hideToken);
}

void GameControllerEventHelper::Apply(bool miniGameOpen) {
    for (GameObject* object : groupShowMiniGames) object->SetActive(miniGameOpen);
    for (GameObject* object : groupHideMiniGames) object->SetActive(!miniGameOpen);
    if (miniGameOpen)
        onShowMiniGame.Invoke();
    else
        onHideMiniGame.Invoke();
}

}  // namespace ly
