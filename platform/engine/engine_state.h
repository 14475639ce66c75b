#pragma once
// The one owner of the engine's process-wide state. Reset puts every part of it back as a fresh
// process has it, in the one order that is safe: scene objects first (their OnDisable and OnDestroy
// still reach the assets and services they use), then what they left queued, then the assets and
// service slots, then clocks, random source and log.

namespace ly {

class EngineState {
public:
    static void Reset();
};

}  // namespace ly
