#pragma once
// The loading scene's one component: fixes the process-wide settings, fires the start-up hook,
// then reports a loading progress over a few frames and loads the game scene.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"

namespace ly {

class StartupScene : public Component {
public:
    // Editor-set.
    int nextIndex = -1;
    float waitTime = 0;
    Hook<> initFunc;
    Hook<float> actionSetPercent;

    void Setup();
    Routine IeLoadNextScene();

protected:
    void Awake() override;

private:
    void SetPercent(float percent);
    float _percent = 0;
};

}  // namespace ly
