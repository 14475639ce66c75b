#pragma once
// Base of every dialog. A popup is created once and reused: it is either closed (its object
// inactive) or showing. Feature popups override OnOpen/OnClose to refresh their views and start or
// stop their routines, so that work must be repeatable.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"

namespace ly {

class Popup : public Component {
public:
    Event<> EventOnOpen;
    Event<> EventOnClose;

    // Draws on top of its siblings, activates, then OnOpen and EventOnOpen.
    virtual void Open();
    // OnClose, deactivates, then EventOnClose.
    virtual void Close();
    virtual void OnOpen() {}
    virtual void OnClose() {}
    // Runs once when the manager takes the popup over.
    virtual void Init() {}

    bool Showing() const { return Owner().ActiveSelf(); }

protected:
    Popup() = default;
};

}  // namespace ly
