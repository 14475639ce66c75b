#pragma once
// A hidden gesture: `targetTapCount` quick taps on this element (no pause of `deltaTime` seconds
// or more between them) fire the callback, which opens the developer tools.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"
#include "platform/engine/pointer_handler.h"

namespace ly {

class DebugTapButton : public Component, public IPointerHandler {
public:
    // Editor-set.
    int targetTapCount = 7;
    float deltaTime = 0.5f;
    Hook<> callBack;

    void OnPointerDown(const PointerEventData& pointer);

    bool TakesPress() const override { return true; }
    void HandlePointerDown(const PointerEventData& pointer) override { OnPointerDown(pointer); }

private:
    int _tapCount = 0;
    float _tapTime = 0;
};

}  // namespace ly
