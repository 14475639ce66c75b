#include "rewards/gifts/gift_popup_view.h"

#include <string>

namespace ly {

void GiftPopupView::OpenShowing(Sprite* avatar, int count) {
    Popup::Open();
    if (countView) {
        countView->SetEnabled(count > 0);
        countView->SetText(std::to_string(count));
    }
    if (avatarView) avatarView->sprite = avatar;
    onOpen.Raise();
}

}  // namespace ly
