#pragma once
// The hardware back key (Escape on the desktop): asks for the quit confirmation, except while
// something that covers the window (a rewarded advert) has the key.

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"

namespace ly {

class BackUtilities : public Component {
public:
    // Editor-set: opens the quit confirmation.
    Hook<> showPopupConfirmQuit;
    // Editor-set: while this answers true the key does nothing.
    std::function<bool()> keyTakenElsewhere;

protected:
    void Update() override;
};

}  // namespace ly
