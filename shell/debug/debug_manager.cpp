#include "shell/debug/debug_manager.h"

#include "foundation/saved/number_text.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace ly {

// The real frame time: a paused time scale must not read as a fast or a frozen game.
float DebugManager::CurrentFps() { return 1.f / Time::UnscaledDeltaTime(); }

void DebugManager::Update() {
    if (Time::UnscaledDeltaTime() <= MaxDeltaTime()) {
        _lowCount = 0;
        return;
    }
    ++_lowCount;
    Log::Info("Detected Low Fps:" + DefaultNumberText(CurrentFps()) + ";", this);
    if (_lowCount > kLowFramesBeforeError) {
        _lowCount = 0;
        if (!_fixing) Log::Error("Try Fixing!", this);
    }
}

}  // namespace ly
