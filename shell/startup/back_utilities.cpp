/*
 * Polls the back key each frame and raises the quit hook unless the optional predicate claims the
 * press.
 */
#include "shell/startup/back_utilities.h"

#include "platform/keyboard.h"

namespace ly {

void BackUtilities::Update() {
    if (!BackKey::WasPressedThisFrame()) return;
    if (keyTakenElsewhere && keyTakenElsewhere()) return;
    showPopupConfirmQuit.Raise();
}

}  // namespace ly
