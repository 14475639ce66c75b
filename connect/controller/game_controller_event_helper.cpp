/*
 * Keeps two groups of scene objects opposite to each other, according to whether a mini-game is
 * open. Enabling subscribes to the controller's events and disabling drops the subscriptions.
 */
#include "connect/controller/game_controller_event_helper.h"
#include "platform/engine.h"

#include "connect/controller/game_controller.h"

namespace ly {

void GameControllerEventHelper::OnEnable() {
    GameController* controller = gameControllerInstance ? gameControllerInstance->Instance() : nullptr;
    // The controller must have registered by now; otherwise the groups stay as they are until the
    // next enable.
    if (!controller) return;
    _controller = controller;
    _showSubscription = controller->OnShowMiniGame.Listen([this](IMiniGame*) { Apply(true); });
    _hideSubscription = controller->OnHideMiniGame.Listen([this] { Apply(false); });
    // Catches up with a mini-game opened earlier. This also invokes one of the two hooks on
    // enable, without any event.
    Apply(controller->CurrentMiniGame() != nullptr);
}

void GameControllerEventHelper::OnDisable() {
    GameController* controller = _controller.Get();
    if (!controller) return;
    _showSubscription.Reset();
    _hideSubscription.Reset();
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
