#pragma once
// A horizontal pager: a drag of more than a few pixels turns one page, eased, never past the first
// or the last active page. Pages sit `childSpace` apart in `content`.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/pointer_handler.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/routine.h"

namespace ly {

class SnapScrollRect : public Component, public IPointerHandler {
public:
    // Editor-set.
    RectTransform* content = nullptr;
    float timeAnimate = 0.3f;
    float childSpace = 720;
    float paddingLeft = 0;
    float maxIdleDelta = 13;

    int ItemCount() const;
    bool Dragging() const { return _draging; }
    // direction > 0 turns back towards the first page, otherwise forward.
    void DragTo(float direction);

    bool TakesPress() const override { return true; }
    bool TakesDrag() const override { return true; }
    void HandlePointerDown(const PointerEventData& e) override;
    void HandleBeginDrag(const PointerEventData& e) override;
    void HandleDrag(const PointerEventData& e) override;

private:
    Routine IePageTurn(float direction);

    Vector2 _deltaDrag;
    bool _draging = false;
};

}  // namespace ly
