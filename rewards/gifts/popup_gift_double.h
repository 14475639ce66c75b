#pragma once
// PopupGiftDouble announces a gain with two ways out: Close pays the normal action; CloseDouble
// (bound to the success of a rewarded advert) shows a plain gift of twice the count whose closing
// runs the double action.

#include <functional>

#include "foundation/popup/popup_event.h"
#include "rewards/gifts/gift_popup_view.h"

namespace ly {

class PopupGiftDouble : public GiftPopupView {
public:
    PopupEvent* popupEvent = nullptr;

    using GiftPopupView::Open;  // the plain opening stays reachable beside this one
    void Open(Sprite* avatar, int count, std::function<void()> callBackClose,
              std::function<void()> callBackCloseAndDouble);
    void OpenGolds(int count, std::function<void()> callBackClose,
                   std::function<void()> callBackCloseAndDouble) {
        Open(avatarGold, count, std::move(callBackClose), std::move(callBackCloseAndDouble));
    }
    void OpenHearts(int count, std::function<void()> callBackClose,
                    std::function<void()> callBackCloseAndDouble) {
        Open(avatarHeart, count, std::move(callBackClose), std::move(callBackCloseAndDouble));
    }
    void Close() override;
    void CloseDouble();

private:
    std::function<void()> _callBackClose;
    std::function<void()> _callBackCloseAndDouble;
    Sprite* _avatar = nullptr;
    int _count = 0;
};

}  // namespace ly
