#include "shell/ui/popup_queue.h"

#include "foundation/popup/popup_manager.h"

namespace ly {

void PopupQueue::Enqueue(std::function<void()> open) {
    if (!open) return;
    if (_waiting.empty() && Free()) {
        open();
        return;
    }
    _waiting.push_back(std::move(open));
}

void PopupQueue::Update() {
    // One a frame: what the previous one opened shows by the next check.
    if (_waiting.empty() || !Free()) return;
    std::function<void()> open = std::move(_waiting.front());
    _waiting.pop_front();
    open();
}

bool PopupQueue::Free() const {
    for (const auto& hold : holds)
        if (hold && hold()) return false;
    PopupManager* manager = popupEvent ? popupEvent->GetPopupManager() : nullptr;
    return !manager || manager->GetShowingPopup().empty();
}

}  // namespace ly
