#pragma once
// Passes every toast raised while it is active to its view.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"
#include "shell/toast/toast_event.h"
#include "shell/toast/toast_view.h"

namespace ly {

class ToastController : public Component {
public:
    // Editor-set.
    ToastEvent* toastEvent = nullptr;
    ToastView* toastView = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription _subscription;
};

}  // namespace ly
