#include "shell/debug/debug_tap_button.h"

#include "platform/engine/log.h"
#include "platform/engine/time.h"

#include <string>

namespace ly {

void DebugTapButton::OnPointerDown(const PointerEventData&) {
    const auto now = static_cast<float>(Time::TimeSinceLevelLoad());
    // A tap after a long pause starts a new run, counting itself as its first tap.
    if (now - _tapTime >= deltaTime) _tapCount = 0;
    ++_tapCount;
    _tapTime = now;
    if (_tapCount == targetTapCount) {
        _tapCount = 0;
        callBack.Raise();
        Log::Info("Run!", this);
    }
    Log::Info("Tap Count: " + std::to_string(_tapCount), this);
}

}  // namespace ly
