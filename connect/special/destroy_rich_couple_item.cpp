/*
 * Sets the showing flag before raising show or hide, so listeners read the new state; Unlock just
 * raises its event.
 */
#include "connect/special/destroy_rich_couple_item.h"

#include "platform/engine/log.h"

namespace ly {

void DestroyRichCoupleItem::Unlock() {
    Log::Info("Unlock!", this);
    _onUnlock.Raise();
}

void DestroyRichCoupleItem::Show() {
    _showing = true;
    _onShow.Raise();
}

void DestroyRichCoupleItem::Hide() {
    _showing = false;
    _onHide.Raise();
}

}  // namespace ly
