/*
 * Moves a content rectangle inside a viewport by dragging, gliding or setting a normalized
 * position, and all three go through MoveContent, which clamps the offset and raises
 * OnValueChanged. During a drag the handlers move the content at once and add up the frame's
 * offset. Update turns that sum into a speed, and after the release it uses the speed to glide
 * until the content slows down or reaches an end.
 */
#include "platform/engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/canvas.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

namespace ly {

Vector2 ScrollView::ScrollRange() const {
    auto* viewport = GetComponent<RectTransform>();
    if (!content || !viewport) return {};
    Vector2 c = content->Size(), v = viewport->Size();
    // Content smaller than the viewport gives 0 rather than a negative range, so it cannot move on
    // that axis.
    return {std::max(0.f, c.x - v.x), std::max(0.f, c.y - v.y)};
}

float ScrollView::VerticalNormalizedPosition() const {
    float range = ScrollRange().y;
    if (!content || range <= 0) return 1;
    return 1 - Mathf::Clamp01(content->anchoredPosition.y / range);
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    if (!content) return;
    // With a range of 300, a value of 0.25 gives a target of 225, and MoveContent receives the
    // difference from the current y.
    float target = (1 - Mathf::Clamp01(value)) * ScrollRange().y;
    MoveContent({0, target - content->anchoredPosition.y});
}

float ScrollView::CanvasScale() const {
    auto* canvas = GetComponentInParent<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.f;
}

void ScrollView::MoveContent(Vector2 offset) {
    if (!content) return;
    Vector2 range = ScrollRange();
    Vector2 before = content->anchoredPosition;
    Vector2 p = before;
    // Content moves up (y grows) to show what is below, left (x shrinks) to show what is right.
    if (vertical) p.y = Mathf::Clamp(p.y + offset.y, 0.f, range.y);
    if (horizontal) p.x = Mathf::Clamp(p.x + offset.x, -range.x, 0.f);
    content->anchoredPosition = p;
    // An axis that did not move is at its end, locked or given no offset, so its glide stops.
    if (p.x == before.x) _velocity.x = 0;
    if (p.y == before.y) _velocity.y = 0;
    if (!(p == before))
        OnValueChanged.Raise({range.x > 0 ? -p.x / range.x : 0, VerticalNormalizedPosition()});
}

void ScrollView::HandleBeginDrag(const PointerEventData&) {
    _dragging = true;
    _velocity = {};
    _frameOffset = {};
}

void ScrollView::HandleDrag(const PointerEventData& e) {
    // The pointer delta is in screen pixels, so at a scale factor of 2 a 10 pixel drag moves the
    // content 5 units.
    Vector2 offset = e.delta / CanvasScale();
    _frameOffset = _frameOffset + offset;
    Vector2 keep = _velocity;
    MoveContent(offset);
    _velocity = keep;  // the flick speed is measured per frame in Update
}

void ScrollView::HandleEndDrag(const PointerEventData&) {
    _dragging = false;
    if (!inertia) _velocity = {};
}

void ScrollView::Update() {
    float dt = Time::UnscaledDeltaTime();
    if (dt <= 0) return;
    if (_dragging) {
        Vector2 measured = _frameOffset / dt;
        // Blending smooths out uneven frames: at 60 frames per second each one moves the speed a
        // sixth of the way to the measured value.
        _velocity = Vector2::Lerp(_velocity, measured, std::min(1.f, dt * 10));
        _frameOffset = {};
        return;
    }
    if (!inertia || (_velocity.x == 0 && _velocity.y == 0)) return;
    MoveContent(_velocity * dt);
    // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, 13.5% of the
    // speed is left after one second.
    _velocity = _velocity * std::pow(decelerationRate, dt);
    if (_velocity.Magnitude() < 1) _velocity = {};
}

}  // namespace ly
