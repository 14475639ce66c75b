/*
 * Shows a message, then hides itself after a delay.
 */
#include "shell/toast/toast_message_view.h"

namespace ly {

void ToastMessageView::Setup(const std::string& message) {
    if (textView) textView->SetText(message);
    Active();
    // With 0.1 per character and a showTime of 2, a length of 30 stays 3 seconds and a length of
    // 10 stays 2.
    const float reading = secondsPerCharacter * static_cast<float>(message.size());
    StartRoutine(IeAutoHide(reading > showTime ? reading : showTime));
}

Routine ToastMessageView::IeAutoHide(float seconds) {
    co_await Seconds(seconds);
    Inactive();
}

}  // namespace ly
