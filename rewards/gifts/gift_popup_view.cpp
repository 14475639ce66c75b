/*
 * Sets picture and count before opening, because Open enables the image by its sprite.
 */
#include "rewards/gifts/gift_popup_view.h"

#include <string>

namespace ly {

void GiftPopupView::Open() {
    if (avatarView) avatarView->SetEnabled(avatarView->sprite != nullptr);
    Popup::Open();
}

void GiftPopupView::OpenShowing(Sprite* avatar, int count) {
    if (countView) {
        countView->SetEnabled(count > 0);
        countView->SetText(std::to_string(count));
    }
    if (avatarView) avatarView->sprite = avatar;
    Open();
    // Raised on this path only; a direct call to Open does not raise it.
    onOpen.Raise();
}

}  // namespace ly
