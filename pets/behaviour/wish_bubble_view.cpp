/*
 * Drives the small displays around a pet: the picture of the food it wishes for, a stream of
 * pooled items that each retire after a set time, and a scale fix that undoes mirroring.
 */
#include "pets/behaviour/wish_bubble_view.h"
#include "platform/engine.h"

namespace ly {

IFoodData* WishBubbleView::WishData() {
    // The first request draws a wish; it stays null if there are no foods to draw from.
    if (!_wishData) RandomWish();
    return _wishData;
}

void WishBubbleView::RandomWish() {
    std::vector<IFoodData*> foods = foodsStore ? foodsStore->Data() : std::vector<IFoodData*>{};
    if (foods.empty()) {
        Log::Error("The wish bubble has no foods to wish for", this);
        return;
    }
    _wishData = foods[std::size_t(Random::Range(0, int(foods.size())))];
    Show();
}

void WishBubbleView::Show() {
    if (foodView && _wishData) foodView->sprite = _wishData->Avatar();
}

void ZSleepViews::OnEnable() {
    if (templateObject) templateObject->SetActive(false);
    // Clears items left from an earlier enabling before new ones are spawned.
    if (template_) _pooler.GetPooler(*template_).InactiveAll();
    StartRoutine(IeSpawn());
}

Routine ZSleepViews::IeSpawn() {
    while (true) {
        co_await Seconds(deltaTime);
        auto* item = _pooler.GetObj<ZSleepItem>(template_, &Owner());
        if (!item) co_return;
        item->Active();
        item->GetTransform().SetLocalPosition(Vector3::Zero());
        item->GetTransform().SetLocalScale(Vector3::One());
        // Each item gets its own timer. With a deltaTime of 1 and an aliveTime of 3, about three
        // are out at once.
        StartRoutine(IeRetire(Handle<Component>(item)));
    }
}

Routine ZSleepViews::IeRetire(Handle<Component> item) {
    co_await Seconds(aliveTime);
    if (auto* z = dynamic_cast<ZSleepItem*>(item.Get())) z->Inactive();
}

void ResetScaleView::Unmirror() {
    Transform& t = GetTransform();
    // The world scale includes a mirrored parent; negating the local x cancels it, and a second
    // call then changes nothing.
    if (t.LossyScale().x < 0) {
        Vector3 local = t.LocalScale();
        t.SetLocalScale({-local.x, local.y, local.z});
    }
}

}  // namespace ly
