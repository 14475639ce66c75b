#pragma once
// Frame-rate label: a smoothed frames-per-second figure, rounded to a whole number.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/label.h"

namespace ly {

class FPSView : public Component {
public:
    // Editor-set.
    Label* text = nullptr;

    static float CurrentFPS();
    float AverageFPS() const { return _averageFPS; }

protected:
    void Update() override;

private:
    static constexpr float kSmoothing = 0.1f;
    float _averageFPS = 60;
};

}  // namespace ly
