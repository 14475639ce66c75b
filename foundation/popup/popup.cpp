/*
 * Shows or hides a popup's object, running its hook before raising the event.
 */
#include "foundation/popup/popup.h"

namespace ly {

void Popup::Open() {
    Owner().SetAsLastSibling();
    Owner().SetActive(true);
    OnOpen();
    EventOnOpen.Raise();
}

void Popup::Close() {
    OnClose();
    Owner().SetActive(false);
    EventOnClose.Raise();
}

}  // namespace ly
