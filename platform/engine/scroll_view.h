#pragma once
// ScrollView: a viewport (its own rectangle, clipped) over a taller content rectangle that a drag
// moves. Content is a direct child anchored at the viewport's top; it cannot be dragged past its
// ends, and it keeps gliding after a flick, slowing by decelerationRate per second.

#include "platform/engine/event.h"
#include "platform/engine/pointer_handler.h"
#include "platform/engine/rect_transform.h"

namespace ly {

class ScrollView : public Component, public IPointerHandler {
public:
    RectTransform* content = nullptr;
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    float decelerationRate = 0.135f;

    Event<Vector2> OnValueChanged;

    // 1 shows the top of the content, 0 its bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    // How far the content can move, canvas units.
    Vector2 ScrollRange() const;
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }

    bool TakesDrag() const override { return true; }
    void HandleBeginDrag(const PointerEventData& e) override;
    void HandleDrag(const PointerEventData& e) override;
    void HandleEndDrag(const PointerEventData& e) override;

protected:
    void Update() override;

private:
    // Moves the content by a canvas-unit offset, clamped to its range.
    void MoveContent(Vector2 offset);
    float CanvasScale() const;
    bool _dragging = false;
    Vector2 _frameOffset;  // dragged this frame, for the flick speed
    Vector2 _velocity;
};

}  // namespace ly
