#pragma once
// Fires a start-up hook after an optional delay in seconds and then in frames, so that work bound
// to it runs once the rest of the scene has settled.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"

namespace ly {

class AutoInit : public Component {
public:
    // Editor-set.
    float delayTime = 0;
    int delayFrame = 0;
    Hook<> initEvent;

protected:
    void Awake() override;

private:
    Routine IeInit();
};

}  // namespace ly
