/*
 * Turns finger events into a target position and scale for each stone, and lets Update ease the
 * transform towards them. Setup places the stone, sets the targets equal to that place and stores
 * the callbacks. A drag starts in OnFingerDown, and the other two handlers do nothing until it
 * has. IconTrayView spaces its stones in a row and passes their drop and highlight calls on to its
 * own two callbacks.
 */
#include "minigames/fiveinarow/caro_tray.h"
#include "platform/engine.h"

#include <algorithm>

namespace ly::Caro {

namespace {

// One component of the easing: a step of at least `minSpeed` per second, else a share of the gap.
Vector3 EaseTowards(Vector3 current, Vector3 target, float share, float minSpeed) {
    // With a share of 0.35, a minimum of 4 and a frame of 0.02 s, a gap of 10 moves 3.5, while a
    // gap of 0.1 moves 0.08, because 0.035 is below the minimum.
    Vector3 gap = target - current;
    float distance = gap.Magnitude();
    float step = std::max(minSpeed * Time::DeltaTime(), distance * share);
    // Landing exactly on the target ends the motion; a full step from here would overshoot and
    // make the stone jitter around it.
    if (distance < step) return target;
    return current + gap.Normalized() * step;
}

}  // namespace

void DragIconView::Setup(Vector3 defaultLocalPosition, Vector3 defaultScale, StoneAction onDrop,
                         StoneAction onHighLight) {
    _defaultLocalPosition = _targetLocalPosition = defaultLocalPosition;
    _defaultScale = _targetLocalScale = defaultScale;
    GetTransform().SetLocalPosition(defaultLocalPosition);
    GetTransform().SetLocalScale(defaultScale);
    _onDrop = std::move(onDrop);
    _onHighLight = std::move(onHighLight);
}

void DragIconView::OnEnable() {
    _downSubscription = TouchInput::OnFingerDown().Listen([this](const Finger& f) { OnFingerDown(f); });
    _updateSubscription = TouchInput::OnFingerUpdate().Listen([this](const Finger& f) { OnFingerUpdate(f); });
    _upSubscription = TouchInput::OnFingerUp().Listen([this](const Finger& f) { OnFingerUp(f); });
}

void DragIconView::OnDisable() {
    _downSubscription.Reset();
    _updateSubscription.Reset();
    _upSubscription.Reset();
    // Ends a drag cut short by disabling, without reporting a drop; otherwise finger movement
    // after re-enabling would carry the old drag on.
    _pressing = false;
}

// Targets are local positions, so world points are converted to the parent's space; without a
// parent the two are the same.
Vector3 DragIconView::ToParentSpace(Vector3 world) const {
    GameObject* parent = Owner().Parent();
    return parent ? parent->GetTransform().InverseTransformPoint(world) : world;
}

void DragIconView::OnFingerDown(const Finger& finger) {
    // No press starts without a camera, which is why OnFingerUpdate uses it unchecked; it has to
    // stay set for the whole drag.
    if (finger.isOverGui || !targetCamera) return;
    Vector3 hit = targetCamera->ScreenToWorldPoint({finger.screenPosition.x, finger.screenPosition.y, 0});
    Vector3 at = GetTransform().Position();
    float scale = GetTransform().LossyScale().x;
    // Depth is ignored, and the radius grows with the stone: 0.6 at a world scale of 1.5 accepts
    // touches within 0.9.
    if (Vector2::Distance(hit.XY(), at.XY()) > colliderRadius * scale) return;
    _pressing = true;
    onPickup.Invoke();
    _pressMouseWorldPos = ToParentSpace(hit);
    // The lift is measured in pixels before the conversion to world space: 0.06 of a screen 1000
    // pixels high is 60 pixels.
    Vector2 raised =
        finger.screenPosition + Vector2{0, spaceWithFinger * static_cast<float>(Screen::Height())};
    _pressLocalPos = ToParentSpace(targetCamera->ScreenToWorldPoint({raised.x, raised.y, 0}));
    _targetLocalScale = Vector3::One();
}

void DragIconView::OnFingerUpdate(const Finger& finger) {
    if (!_pressing) return;
    Vector3 hit = ToParentSpace(
        targetCamera->ScreenToWorldPoint({finger.screenPosition.x, finger.screenPosition.y, 0}));
    // Adds the finger's travel since the press to the raised point. Pressed at x = 2 with the
    // raised point at (2, 1), a finger now at x = 5 gives (5, 1). The depth is then put back to
    // the tray's, whatever the camera conversion returned.
    _targetLocalPosition = hit - _pressMouseWorldPos + _pressLocalPos;
    _targetLocalPosition.z = _defaultLocalPosition.z;
    // Reports where the stone is drawn, not its target; OnFingerUp does the same, so highlight and
    // drop are judged by the same kind of position.
    if (_onHighLight) _onHighLight(GetTransform().Position(), cellType);
}

void DragIconView::OnFingerUp(const Finger&) {
    if (!_pressing) return;
    _pressing = false;
    if (_onDrop) _onDrop(GetTransform().Position(), cellType);
    // Only the targets go back, after the callback has read the release position; Update then
    // brings the stone home.
    _targetLocalPosition = _defaultLocalPosition;
    _targetLocalScale = _defaultScale;
}

void DragIconView::Update() {
    Transform& transform = GetTransform();
    transform.SetLocalPosition(
        EaseTowards(transform.LocalPosition(), _targetLocalPosition, normalLerpMoveSpeed, minMoveSpeed));
    transform.SetLocalScale(
        EaseTowards(transform.LocalScale(), _targetLocalScale, normalLerpScaleSpeed, minScaleSpeed));
}

void IconTrayView::Setup(Vector2 position, int gridSize) {
    GetTransform().SetLocalPosition({position.x, position.y, 0});
    float n = static_cast<float>(gridSize);
    float m = static_cast<float>(dragIconViews.size());
    for (std::size_t i = 0; i < dragIconViews.size(); ++i) {
        // Centres the row on the tray: for a grid of 15 and two stones, x is -3.75 and 3.75; a
        // single stone sits at 0.
        float x = n * 0.5f * (static_cast<float>(i) - (m - 1) * 0.5f);
        // The wrappers look up the tray's callbacks when called, so these may be assigned or
        // replaced after Setup.
        dragIconViews[i]->Setup(
            {x, 0, 0}, Vector3::One() * (n / 10),
            [this](Vector3 p, caro::CellType c) {
                if (OnIconDrop) OnIconDrop(p, c);
            },
            [this](Vector3 p, caro::CellType c) {
                if (OnIconHighLight) OnIconHighLight(p, c);
            });
        if (bgStoreIcon) bgStoreIcon->Setup({x, 0, 0});
    }
}

}  // namespace ly::Caro
