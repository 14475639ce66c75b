#pragma once
// Popups that open by themselves (a daily prize, a rating request) wait their turn here: each opens
// once no popup of the manager shows, in the order they were asked for, so one never lands on top
// of another the player has not dealt with yet. Popups the player opens do not pass through here.

#include <deque>
#include <functional>
#include <vector>

#include "foundation/popup/popup_event.h"
#include "platform/engine/component.h"

namespace ly {

class PopupQueue : public Component {
public:
    // Editor-set.
    PopupEvent* popupEvent = nullptr;
    // While one of these holds, a popup that does not pass through here is about to open by
    // itself, and nothing waiting opens.
    std::vector<std::function<bool()>> holds;

    // Runs `open` at once when nothing shows, holds or waits; otherwise after the earlier
    // requests, on the first frame that is so.
    void Enqueue(std::function<void()> open);
    std::size_t WaitingCount() const { return _waiting.size(); }

protected:
    void Update() override;

private:
    bool Free() const;

    std::deque<std::function<void()>> _waiting;
};

}  // namespace ly
