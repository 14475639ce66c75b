#include "rewards/gifts/popup_gift.h"

#include <utility>

namespace ly {

void PopupGift::Open(Sprite* avatar, int count, std::function<void()> callBackClose) {
    if (Showing()) Close();
    _callBackClose = std::move(callBackClose);
    OpenShowing(avatar, count);
}

void PopupGift::Close() {
    Popup::Close();
    // Taken before it runs: a gift is paid once, however often the popup is closed.
    if (auto action = std::exchange(_callBackClose, nullptr)) action();
}

}  // namespace ly
