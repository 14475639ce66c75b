#include "shell/toast/toast_message_view.h"

namespace ly {

void ToastMessageView::Setup(const std::string& message) {
    if (textView) textView->SetText(message);
    Active();
    StartRoutine(IeAutoHide());
}

Routine ToastMessageView::IeAutoHide() {
    co_await Seconds(showTime);
    Inactive();
}

}  // namespace ly
