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

void YardTapArea::HandlePointerClick(const PointerEventData& e) {
    if (IYardTapTarget* target = TargetAt(e.position)) target->OnTapped();
}

}  // namespace ly
