#pragma once
// Frame time as the game reads it. The host (desktop loop or headless) advances it once per frame.

namespace ly {

class Time {
public:
    // Scaled seconds of the current frame.
    static float DeltaTime() { return _delta; }
    static float UnscaledDeltaTime() { return _unscaledDelta; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    // Scaled seconds since start, summed frame by frame.
    static double GameTime() { return _gameTime; }
    // Unscaled seconds since start.
    static double RealtimeSinceStartup() { return _realTime; }
    static long FrameCount() { return _frameCount; }
    static double TimeSinceLevelLoad() { return _gameTime - _levelLoadTime; }

    // Host side.
    static void BeginFrame(float unscaledDelta);
    static void MarkLevelLoaded() { _levelLoadTime = _gameTime; }
    static void Reset();

private:
    static inline float _delta = 0;
    static inline float _unscaledDelta = 0;
    static inline float _timeScale = 1;
    static inline double _gameTime = 0;
    static inline double _realTime = 0;
    static inline double _levelLoadTime = 0;
    static inline long _frameCount = 0;
};

}  // namespace ly
