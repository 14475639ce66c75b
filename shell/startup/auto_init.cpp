/*
 * Waits out the seconds, then the frames, and raises the hook once; without delays that happens
 * inside Awake.
 */
#include "shell/startup/auto_init.h"

namespace ly {

void AutoInit::Awake() { StartRoutine(IeInit()); }

Routine AutoInit::IeInit() {
    if (delayTime > 0) co_await Seconds(delayTime);
    for (int frame = 0; frame < delayFrame; ++frame) co_await NextFrame();
    initEvent.Raise();
}

}  // namespace ly
