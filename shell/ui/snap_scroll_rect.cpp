/*
 * Sums pointer movement and, once it passes maxIdleDelta sideways, starts a routine that slides
 * content by one page. _draging stays set for the whole slide, so movement during it can't start a
 * second turn. Page numbers run 0, -1, -2 and so on, because content moves left to show later
 * pages.
 */
#include "shell/ui/snap_scroll_rect.h"

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "platform/engine/time.h"

#include <cmath>
#include <numbers>

namespace ly {

int SnapScrollRect::ItemCount() const {
    if (!content) return 0;
    int count = 0;
    GameObject& pages = content->Owner();
    for (std::size_t i = 0; i < pages.ChildCount(); ++i)
        if (pages.GetChild(i)->ActiveSelf()) ++count;
    return count;
}

void SnapScrollRect::HandlePointerDown(const PointerEventData&) { _deltaDrag = {}; }

// The router starts a drag only past its threshold; the press that began it may have gone to a
// button on the page, so the drag starts the count afresh.
void SnapScrollRect::HandleBeginDrag(const PointerEventData&) { _deltaDrag = {}; }

void SnapScrollRect::HandleDrag(const PointerEventData& e) {
    _deltaDrag = _deltaDrag + e.delta;
    if (std::abs(_deltaDrag.x) > maxIdleDelta) DragTo(_deltaDrag.x);
}

void SnapScrollRect::DragTo(float direction) {
    if (_draging || !content) return;
    StopAllRoutines();
    StartRoutine(IePageTurn(direction));
}

Routine SnapScrollRect::IePageTurn(float direction) {
    _draging = true;
    const Vector2 from = content->anchoredPosition;
    const int page =
        static_cast<int>(std::lround((from.x - paddingLeft) / childSpace)) + (direction > 0 ? 1 : -1);
    // With three active pages the valid numbers are 0, -1 and -2: a forward turn from -2 gives -3
    // and is refused, as is 1 from the first page.
    if (page <= -ItemCount() || page > 0) {
        _draging = false;
        co_return;
    }
    const Vector2 target{childSpace * page, from.y};
    for (float t = 0; t < timeAnimate; t += Time::DeltaTime()) {
        const float eased = Mathf::Clamp01(std::sin(t / timeAnimate * std::numbers::pi_v<float> / 2));
        content->anchoredPosition = from + (target - from) * eased;
        co_await NextFrame();
    }
    // The loop ends before its last step reaches the target, so the exact position is set here;
    // the next turn rounds from it.
    content->anchoredPosition = target;
    _draging = false;
}

}  // namespace ly
