#include "pets/yard/yard_tap_area.h"

namespace ly {

IYardTapTarget* YardTapArea::TargetAt(Vector2 screen) const {
    if (!cam || !yardRoot) return nullptr;
    Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    IYardTapTarget* best = nullptr;
    int bestOrder = 0;
    for (auto* target : yardRoot->GetComponentsInChildren<IYardTapTarget>()) {
        SpriteRenderer* picture = target->TapPicture();
        if (!picture || !picture->IsActiveAndEnabled() || !picture->ContainsWorldPoint({world.x, world.y}))
            continue;
        // Later in the hierarchy draws on top among equal orders, so >= keeps the last one.
        if (!best || picture->sortingOrder >= bestOrder) {
            best = target;
            bestOrder = picture->sortingOrder;
        }
    }
    return best;
}

void YardTapArea::HandlePointerDown(const PointerEventData& e) {
    _pressed = TargetAt(e.position);
    if (_pressed) _pressed->OnPress(true);
}

void YardTapArea::HandlePointerUp(const PointerEventData&) {
    // The pressed target may have gone since (a hatched egg); only a live one is told.
    if (_pressed && TargetStillThere(_pressed)) _pressed->OnPress(false);
    _pressed = nullptr;
}

bool YardTapArea::TargetStillThere(IYardTapTarget* target) const {
    if (!yardRoot) return false;
    for (auto* live : yardRoot->GetComponentsInChildren<IYardTapTarget>(true))
        if (live == target) return true;
    return false;
}

void YardTapArea::HandlePointerClick(const PointerEventData& e) {
    if (IYardTapTarget* target = TargetAt(e.position)) target->OnTapped();
}

}  // namespace ly
