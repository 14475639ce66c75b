/*
 * Publishes the icon's viewport point through a shared asset, comparing sizes late in each frame
 * so the point is recomputed only after a change.
 */
#include "minigames/host/gold_icon_viewport_anchor.h"
#include "platform/engine.h"

#include "platform/engine/effect_position.h"

namespace ly {

namespace {

Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

}  // namespace

// Dereferences targetCamera unchecked; Write tests it before calling.
Vector2 GoldIconViewPortAnchor::Viewport() const {
    Vector3 position = EffectPosition(Owner());
    // On a canvas the position is already in screen pixels; elsewhere it is a world point.
    if (IsOnCanvas(Owner())) return targetCamera->ScreenToViewportPoint(position).XY();
    return targetCamera->WorldToViewportPoint(position).XY();
}

void GoldIconViewPortAnchor::OnEnable() { Write(); }

void GoldIconViewPortAnchor::LateUpdate() {
    Vector2 size = rectTransform ? rectTransform->Size() : Vector2{};
    if (size != _lastRectSize || ScreenSize() != _lastScreen) Write();
}

void GoldIconViewPortAnchor::Write() {
    _lastRectSize = rectTransform ? rectTransform->Size() : Vector2{};
    _lastScreen = ScreenSize();
    if (instance && targetCamera) instance->SetViewport(Viewport());
}

}  // namespace ly
