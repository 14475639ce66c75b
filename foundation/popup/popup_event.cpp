/*
 * Passes close requests and name queries on to the registered manager; without one, nothing closes
 * and nothing counts as showing.
 */
#include "foundation/popup/popup_event.h"

#include "foundation/popup/popup_manager.h"

namespace ly {

void PopupEvent::SetPopupManager(PopupManager* manager) { _popupManager = manager; }

void PopupEvent::ClosePopup(const Template* popupTemplate) {
    PopupManager* manager = _popupManager.Get();
    if (!manager) return;
    // GetPopup makes a copy when none exists yet, so even a close request can create the popup.
    if (Popup* popup = manager->GetPopup(popupTemplate)) popup->Close();
}

bool PopupEvent::IsPopupShowing(std::string_view popupName) const {
    PopupManager* manager = _popupManager.Get();
    return manager && manager->IsShowing(popupName);
}

}  // namespace ly
