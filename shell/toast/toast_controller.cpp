/*
 * Forwards toast messages to the view from OnEnable until OnDisable.
 */
#include "shell/toast/toast_controller.h"

namespace ly {

void ToastController::OnEnable() {
    // The event must be wired before activation; one set later is heard from the next OnEnable.
    if (!toastEvent) return;
    _subscription = toastEvent->EventShowToast.Listen([this](const std::string& message) {
        if (toastView) toastView->ShowToast(message);
    });
}

void ToastController::OnDisable() { _subscription.Reset(); }

}  // namespace ly
