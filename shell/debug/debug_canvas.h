#pragma once
// The developer overlay: hidden whenever its canvas becomes active, shown on request (a hidden
// gesture binds Show).

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace ly {

class DebugCanvas : public Component {
public:
    // Editor-set.
    GameObject* view = nullptr;

    void Show() { SetViewActive(true); }
    void Hide() { SetViewActive(false); }

protected:
    void OnEnable() override { Hide(); }

private:
    void SetViewActive(bool active) {
        if (view) view->SetActive(active);
    }
};

}  // namespace ly
