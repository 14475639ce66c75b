/*
 * Takes one pooled item per message, fills it and places it at the anchor, or at the view's own
 * origin without one.
 */
#include "shell/toast/toast_view.h"

#include "shell/toast/toast_message_view.h"

namespace ly {

void ToastView::ShowToast(const std::string& message) {
    GameObject* parent = anchor ? anchor->Parent() : &Owner();
    auto* item = _pooler.GetObj<ToastMessageView>(toastMessageView, parent);
    if (!item) return;
    auto& transform = item->GetTransform();
    // A reused item may still have the scale it was left with.
    transform.SetLocalScale(Vector3::One());
    item->Setup(message);
    transform.SetLocalPosition(anchor ? anchor->GetTransform().LocalPosition() : Vector3{});
}

}  // namespace ly
