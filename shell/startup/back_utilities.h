#pragma once
// The hardware back key (Escape on the desktop): asks for the quit confirmation.

#include "platform/engine.h"

namespace ly {

class BackUtilities : public Component {
public:
    // Editor-set: opens the quit confirmation.
    Hook<> showPopupConfirmQuit;

protected:
    void Update() override;
};

}  // namespace ly
