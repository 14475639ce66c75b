#pragma once
// A sound on one control: fires its hook when the interactable button goes down.

#include "platform/engine.h"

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
    EventToken _downToken = 0;
};

}  // namespace ly
