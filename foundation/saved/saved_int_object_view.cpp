/*
 * One refresh serves activation and change events alike; it reads the target afresh, so a change
 * missed while disabled appears on the next enable.
 */
#include "foundation/saved/saved_int_object_view.h"

namespace ly {

void SavedIntObjectView::OnEnable() {
    if (!target) return;
    _changedSubscription = target->OnDataChanged.Listen([this](std::int32_t) { UpdateView(); });
    UpdateView();
}

void SavedIntObjectView::OnDisable() { _changedSubscription.Reset(); }

void SavedIntObjectView::UpdateView() {
    std::int32_t shown = SaturatingAdd(target->Value(), delta);
    updateIntCallBack.Invoke(shown);
    updateStringCallBack.Invoke(std::to_string(shown));
}

}  // namespace ly
