#include "foundation/popup/popup_event.h"

#include "foundation/popup/popup_manager.h"

namespace ly {

void PopupEvent::ClosePopup(const Template* popupTemplate) {
    PopupManager* manager = _popupManager.Get();
    if (!manager) return;
    if (Popup* popup = manager->GetPopup(popupTemplate)) popup->Close();
}

}  // namespace ly
