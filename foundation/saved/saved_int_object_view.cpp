#include "foundation/saved/saved_int_object_view.h"

namespace ly {

void SavedIntObjectView::OnEnable() {
    if (!target) return;
    target->OnDataChanged.Resubscribe(_changedToken, [this](std::int32_t) { UpdateView(); });
    UpdateView();
}

void SavedIntObjectView::OnDisable() {
    if (target) target->OnDataChanged.Unsubscribe(_changedToken);
}

void SavedIntObjectView::UpdateView() {
    std::int32_t shown = SaturatingAdd(target->Value(), delta);
    updateIntCallBack.Invoke(shown);
    updateStringCallBack.Invoke(std::to_string(shown));
}

}  // namespace ly
