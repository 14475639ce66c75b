#pragma once
// One frame of the engine, the same for the desktop window and the headless host:
//   time → posted callbacks → web replies → input → Start → Update → routines → LateUpdate → end-of-frame
//   destruction → pending scene load.

namespace ly {

class EngineLoop {
public:
    static void RunFrame(float unscaledDeltaSeconds);
    // App to the background (true) or back (false): delivered to every active component.
    static void SetPaused(bool paused);
};

}  // namespace ly
