#pragma once
// The on-screen keyboard and the back key. The keyboard is one session at a time: opened with an
// initial text and options, it reports changes, done and cancel through callbacks and can also be
// polled each frame (Status). The host feeds it: the desktop from SDL text input in an overlay,
// tests by calling the host-side functions directly. The back key (Escape on the desktop) reads
// as pressed during the one frame after the host saw it.

#include <functional>
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/math.h"

namespace ly {

enum class KeyboardStatus { Closed, Visible, Done, Canceled, LostFocus };

struct KeyboardOptions {
    std::string placeholder;
    int characterLimit = 0;  // 0: no limit (counted in UTF-8 code points)
    bool multiline = false;
    bool secure = false;
    bool autocorrection = false;
};

struct KeyboardCallbacks {
    std::function<void(const std::string&)> onChanged;
    std::function<void(const std::string&)> onDone;
    std::function<void()> onCanceled;
};

class Keyboard {
public:
    // Opens a session (a session already open is cancelled first).
    static void Open(const std::string& initialText, KeyboardOptions options = {},
                     KeyboardCallbacks callbacks = {});
    static bool IsVisible() { return _status == KeyboardStatus::Visible; }
    static KeyboardStatus Status() { return _status; }
    static const std::string& Text() { return _text; }
    static const KeyboardOptions& Options() { return _options; }
    // Closes without an answer, as a lost focus.
    static void Close();

    // Host side, while visible.
    static void InputText(const std::string& utf8);
    static void Backspace();
    static void Submit();
    static void Cancel();
    static void Reset();

private:
    static void SetText(std::string text);
    static inline KeyboardStatus _status = KeyboardStatus::Closed;
    static inline std::string _text;
    static inline KeyboardOptions _options;
    static inline KeyboardCallbacks _callbacks;
};

// The arrow keys as grid steps (x to the right, y upward), for the games played with them.
class ArrowKeys {
public:
    static Event<Vector2Int>& OnPressed();
    // Host side: a key went down.
    static void Press(Vector2Int direction) { OnPressed().Raise(direction); }
};

class BackKey {
public:
    static bool WasPressedThisFrame();
    // Host side, between frames: the next frame sees the press.
    static void Press();
    static void Reset() { _pressedFrame = -1; }

private:
    static inline long _pressedFrame = -1;
};

}  // namespace ly
