#pragma once
// A button on a scene object (a pet, an egg) rather than on the interface: a finger that goes down
// inside the object's box, seen through the camera, presses it; lifting it releases it, and
// lifting it still inside the box clicks it. Touches over an interface element are not its own.

#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/touch_input.h"

namespace ly {

class ColliderButton : public Component {
public:
    // Editor-set. The box is centred on the object, in its local units (its scale applies).
    Vector2 colliderSize{1, 1};
    Camera* camera = nullptr;  // nullptr: the main camera
    Hook<> onMouseClick;
    Hook<> onMouseDown;
    Hook<> onMouseUp;

    bool Pressed() const { return _pressed; }
    // Whether the screen point falls on the object's box.
    bool HitTest(Vector2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFingerDown(const Finger& finger);
    void OnFingerUp(const Finger& finger);

    bool _pressed = false;
    Subscription _downSubscription;
    Subscription _upSubscription;
};

}  // namespace ly
