/*
 * Advances the clocks by one frame: game time adds the scaled delta and real time the raw one, so
 * a time scale of 0 stops game time alone.
 */
#include "platform/engine/time.h"

namespace ly {

void Time::BeginFrame(float unscaledDelta) {
    _unscaledDelta = unscaledDelta;
    _delta = unscaledDelta * _timeScale;
    _gameTime += _delta;
    _realTime += unscaledDelta;
    ++_frameCount;
}

void Time::Reset() {
    _delta = _unscaledDelta = 0;
    _timeScale = 1;
    _gameTime = _realTime = _levelLoadTime = 0;
    _frameCount = 0;
}

}  // namespace ly
