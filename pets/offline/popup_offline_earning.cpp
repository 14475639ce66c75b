/*
 * Keeps the two callbacks of one offer and runs at most one of them, whichever exit is taken.
 */
#include "pets/offline/popup_offline_earning.h"

#include "foundation/popup/popup_manager.h"
#include "rewards/gifts/popup_gift.h"

namespace ly {

void PopupOfflineEarning::Open(int count, std::function<void()> callBackClose,
                               std::function<void()> callBackCloseAndDouble) {
    if (Showing()) Close();
    _count = count;
    _callBackClose = std::move(callBackClose);
    _callBackCloseAndDouble = std::move(callBackCloseAndDouble);
    Popup::Open();
    if (countView) {
        countView->SetEnabled(count > 0);
        countView->SetText(std::to_string(count));
    }
    onOpen.Invoke();
}

void PopupOfflineEarning::Close() {
    Popup::Close();
    _callBackCloseAndDouble = nullptr;
    // The slot is emptied before the call, so a second Close pays nothing and an action that
    // reopens this popup keeps its new callbacks.
    if (auto action = std::exchange(_callBackClose, nullptr)) action();
}

void PopupOfflineEarning::CloseDouble() {
    auto doubled = std::exchange(_callBackCloseAndDouble, nullptr);
    // Dropped so the same offer is not paid plainly as well.
    _callBackClose = nullptr;
    Popup::Close();
    PopupManager* manager = popupEvent ? popupEvent->GetPopupManager() : nullptr;
    auto* gift = manager ? manager->GetPopup<PopupGift>() : nullptr;
    if (!gift) {
        // Without the gift popup the doubled amount is still paid.
        if (doubled) doubled();
        return;
    }
    // An offer of 150 shows as 300; the gift now holds the action that pays it.
    gift->Open(avatarView ? avatarView->sprite : nullptr, _count * 2, std::move(doubled));
}

}  // namespace ly
