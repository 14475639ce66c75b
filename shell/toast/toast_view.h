#pragma once
// Shows toasts as pooled message items. Items are placed where the editor put the anchor (under
// its parent, at its local position), so several toasts raised together sit on top of each other
// and each leaves on its own timer.

#include <string>

#include "foundation/pool/pooler.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"

namespace ly {

class ToastView : public Component {
public:
    // Editor-set: the item template, and the placed object that marks where items appear.
    const Template* toastMessageView = nullptr;
    GameObject* anchor = nullptr;

    void ShowToast(const std::string& message);

private:
    Pooler _pooler;
};

}  // namespace ly
