#pragma once
// A sound on one control: fires its hook when the interactable button goes down.

#include "platform/engine/button.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"

namespace ly {

class PlaySoundButton : public Component {
public:
    Hook<> eventPlaySound;

    Button* Target() const { return Owner().GetComponent<Button>(); }
    void OnPointerDown();
    // For editor-bound calls: plays whatever the button's state.
    void PlaySound() { eventPlaySound.Invoke(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription _downSubscription;
};

}  // namespace ly
