#pragma once
// The offer of hearts earned while away: a plain close takes them, the doubling exit (behind a
// rewarded advert) shows the doubled amount as a gift and takes it when that gift closes.

#include <functional>

#include "foundation/popup/popup.h"
#include "foundation/popup/popup_event.h"
#include "platform/engine/event.h"
#include "platform/engine/image.h"
#include "platform/engine/label.h"

namespace ly {

class PopupOfflineEarning : public Popup {
public:
    using Popup::Open;

    // Editor-set.
    Label* countView = nullptr;
    Hook<> onOpen;
    PopupEvent* popupEvent = nullptr;
    Image* avatarView = nullptr;

    // Opening while it shows closes it first, which takes the earlier offer.
    void Open(int count, std::function<void()> callBackClose, std::function<void()> callBackCloseAndDouble);
    // Closes, then runs the plain action.
    void Close() override;
    void CloseDouble();
    int Count() const { return _count; }

private:
    std::function<void()> _callBackClose;
    std::function<void()> _callBackCloseAndDouble;
    int _count = 0;
};

}  // namespace ly
