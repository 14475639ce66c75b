#include "rewards/gifts/popup_gift_double.h"

#include <utility>

#include "foundation/popup/popup_manager.h"
#include "rewards/gifts/popup_gift.h"

namespace ly {

void PopupGiftDouble::Open(Sprite* avatar, int count, std::function<void()> callBackClose,
                           std::function<void()> callBackCloseAndDouble) {
    if (Showing()) Close();
    _avatar = avatar;
    _count = count;
    _callBackClose = std::move(callBackClose);
    _callBackCloseAndDouble = std::move(callBackCloseAndDouble);
    OpenShowing(avatar, count);
}

void PopupGiftDouble::Close() {
    Popup::Close();
    _callBackCloseAndDouble = nullptr;
    if (auto action = std::exchange(_callBackClose, nullptr)) action();
}

void PopupGiftDouble::CloseDouble() {
    if (!Showing()) return;  // a late second press must not announce a gift nobody pays
    auto doubled = std::exchange(_callBackCloseAndDouble, nullptr);
    _callBackClose = nullptr;
    Popup::Close();
    PopupManager* manager = popupEvent ? popupEvent->GetPopupManager() : nullptr;
    PopupGift* gift = manager ? manager->GetPopup<PopupGift>() : nullptr;
    if (gift)
        gift->Open(_avatar, _count * 2, std::move(doubled));
    else if (doubled)
        doubled();  // no popup to announce it, but the doubled gift is still paid
}

}  // namespace ly
