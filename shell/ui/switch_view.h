#pragma once
// An on/off switch over a saved bool: one object shows while the value is on, the other while it
// is off, also when something else changes the value. A click on the switch's button inverts it,
// unless the button is not interactable.

#include "foundation/saved/saved_data_objects.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"

namespace ly {

class SwitchView : public Component {
public:
    // Editor-set.
    SavedDataBoolObject* boolObject = nullptr;
    GameObject* onView = nullptr;
    GameObject* offView = nullptr;

    // The interactable flag of the button on the same object (true without one).
    bool IsInteractable() const;
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    Subscription _changedSubscription;
    Subscription _clickSubscription;
};

}  // namespace ly
