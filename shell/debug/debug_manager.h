#pragma once
// Developer watch on the frame rate: logs every slow frame and raises an error after a run of them.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace ly {

class DebugManager : public Component {
public:
    // Editor-set.
    float minFps = 30;

    float MaxDeltaTime() const { return 1.f / minFps; }
    static float CurrentFps();

protected:
    void Update() override;

private:
    static constexpr int kLowFramesBeforeError = 4;
    int _lowCount = 0;
    bool _fixing = false;
};

}  // namespace ly
