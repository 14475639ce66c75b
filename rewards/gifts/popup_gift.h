#pragma once
// PopupGift announces a gain; closing it runs the caller's action, which is where the caller pays.
// Opening it while it shows closes it first, so the earlier gift is paid before the next shows.

#include <functional>

#include "rewards/gifts/gift_popup_view.h"

namespace ly {

class PopupGift : public GiftPopupView {
public:
    using GiftPopupView::Open;  // the plain opening stays reachable beside this one
    void Open(Sprite* avatar, int count, std::function<void()> callBackClose);
    void OpenGolds(int count, std::function<void()> callBackClose) {
        Open(avatarGold, count, std::move(callBackClose));
    }
    void OpenHearts(int count, std::function<void()> callBackClose) {
        Open(avatarHeart, count, std::move(callBackClose));
    }
    // Closes, then runs the pending action once.
    void Close() override;

private:
    std::function<void()> _callBackClose;
};

}  // namespace ly
