/*
 * Clicks a tile when a finger goes down inside its axis-aligned square in world space; it listens
 * only between OnEnable and OnDisable.
 */
#include "minigames/slide/tile_tap_input.h"
#include "platform/engine.h"

#include <cmath>

#include "minigames/slide/slide_views.h"

namespace ly::Slide::BoardView {

void TileTapInput::OnEnable() {
    // A camera found here is kept for later enables. While there is none, touches are ignored.
    if (!targetCamera)
        if (auto* view = GetComponentInParent<Slide::GameView::GameView>(); view && view->cameraView)
            targetCamera = view->cameraView->GetCamera();
    _subscription = TouchInput::OnFingerDown().Listen([this](const Finger& finger) { OnFingerDown(finger); });
}

void TileTapInput::OnDisable() { _subscription.Reset(); }

void TileTapInput::OnFingerDown(const Finger& finger) {
    if (finger.isOverGui || !targetCamera || !tile) return;
    Vector3 world = targetCamera->ScreenToWorldPoint({finger.screenPosition.x, finger.screenPosition.y, 0});
    Vector3 centre = GetTransform().Position();
    Vector3 scale = GetTransform().LossyScale();
    // With halfSize 0.5 and a scale of 2, the square reaches 1 unit each way, edges included.
    if (std::abs(world.x - centre.x) <= halfSize * scale.x &&
        std::abs(world.y - centre.y) <= halfSize * scale.y)
        tile->TriggerClick();
}

}  // namespace ly::Slide::BoardView
