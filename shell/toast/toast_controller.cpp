#include "shell/toast/toast_controller.h"

namespace ly {

void ToastController::OnEnable() {
    if (!toastEvent) return;
    toastEvent->EventShowToast.Resubscribe(_token, [this](const std::string& message) {
        if (toastView) toastView->ShowToast(message);
    });
}

void ToastController::OnDisable() {
    if (toastEvent) toastEvent->EventShowToast.Unsubscribe(_token);
}

}  // namespace ly
