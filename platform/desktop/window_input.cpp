/*
 * Sorts SDL events into pointer, key, text and window handling, and keeps track of which fingers
 * are held. Mouse and touch positions are mapped to screen points and pass through Down, Move and
 * Up, which queue them for the engine only if they fit the held state in _down. _touches gives
 * each SDL finger its engine number. The mapping has to be set before pointer events are handled,
 * and again whenever the window's size changes.
 */
#include "platform/desktop/window_input.h"

#include "platform/engine/engine_loop.h"
#include "platform/keyboard.h"
#include "platform/touch_input.h"

namespace ly {
namespace {
constexpr int kMouseFinger = 0;
}

void WindowInput::SetMapping(const ScreenMapping& mapping, int windowWidth, int windowHeight) {
    _mapping = mapping;
    _windowWidth = windowWidth;
    _windowHeight = windowHeight;
}

void WindowInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: _closeRequested = true; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: MouseButton(e.button); break;
        case SDL_MOUSEMOTION:
            // Touches also arrive as mouse events; they are taken from the finger events instead.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Move(kMouseFinger, _mapping.WindowToScreen(float(e.motion.x), float(e.motion.y)));
            break;
        // TouchFinger picks a number that is free in _down and Down then claims it, so the two
        // calls belong together.
        case SDL_FINGERDOWN: Down(TouchFinger(e.tfinger.fingerId), TouchPoint(e.tfinger)); break;
        case SDL_FINGERMOTION:
            // A finger that LiftAll already lifted is no longer in _touches, so its later motion
            // and release are dropped.
            if (auto it = _touches.find(e.tfinger.fingerId); it != _touches.end())
                Move(it->second, TouchPoint(e.tfinger));
            break;
        case SDL_FINGERUP:
            if (auto it = _touches.find(e.tfinger.fingerId); it != _touches.end()) {
                Up(it->second, TouchPoint(e.tfinger));
                _touches.erase(it);
            }
            break;
        case SDL_KEYDOWN: Key(e.key); break;
        case SDL_TEXTINPUT:
            if (Keyboard::IsVisible()) Keyboard::InputText(e.text.text);
            break;
        case SDL_WINDOWEVENT: Window(e.window); break;
        default: break;
    }
}

void WindowInput::MouseButton(const SDL_MouseButtonEvent& button) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    Vector2 at = _mapping.WindowToScreen(float(button.x), float(button.y));
    if (button.type == SDL_MOUSEBUTTONDOWN)
        Down(kMouseFinger, at);
    else
        Up(kMouseFinger, at);
}

void WindowInput::Key(const SDL_KeyboardEvent& key) {
    SDL_Keycode code = key.keysym.sym;
    // An open keyboard takes every key: the return at the end of this block keeps Escape and the
    // arrows from reaching the game as well.
    if (Keyboard::IsVisible()) {
        if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
            Keyboard::Cancel();
        } else if (code == SDLK_BACKSPACE) {
            Keyboard::Backspace();
        } else if (code == SDLK_RETURN || code == SDLK_KP_ENTER) {
            // In a multi-line field Enter adds a line break and Ctrl+Enter submits; in a
            // single-line field Enter submits.
            if (Keyboard::Options().multiline && !(key.keysym.mod & KMOD_CTRL))
                Keyboard::InputText("\n");
            else
                Keyboard::Submit();
        }
        return;
    }
    // A held back key counts once, while the arrows below also act on key repeats.
    if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat) BackKey::Press();
    if (code == SDLK_LEFT) ArrowKeys::Press({-1, 0});
    if (code == SDLK_RIGHT) ArrowKeys::Press({1, 0});
    if (code == SDLK_UP) ArrowKeys::Press({0, 1});
    if (code == SDLK_DOWN) ArrowKeys::Press({0, -1});
}

void WindowInput::Window(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            LiftAll();
            EngineLoop::SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _redraw = true;
            EngineLoop::SetPaused(false);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: _redraw = true; break;
        default: break;
    }
}

void WindowInput::SyncTextInput() {
    bool wanted = Keyboard::IsVisible();
    // Acts only on a change, so repeated calls do not restart text input.
    if (wanted == bool(SDL_IsTextInputActive())) return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void WindowInput::Down(int finger, Vector2 screen) {
    // A second press of a held finger is dropped, so downs and ups stay paired.
    if (_down.count(finger)) return;
    _down[finger] = screen;
    TouchInput::QueueDown(finger, screen);
}

void WindowInput::Move(int finger, Vector2 screen) {
    auto it = _down.find(finger);
    if (it == _down.end()) return;  // a mouse moving with no button held is no finger
    it->second = screen;
    TouchInput::QueueMove(finger, screen);
}

void WindowInput::Up(int finger, Vector2 screen) {
    if (_down.erase(finger) == 0) return;
    TouchInput::QueueUp(finger, screen);
}

void WindowInput::LiftAll() {
    // Each finger is released at its last known point, as a window event brings no position.
    for (auto& [finger, at] : _down) TouchInput::QueueUp(finger, at);
    _down.clear();
    _touches.clear();
}

int WindowInput::TouchFinger(SDL_FingerID id) {
    if (auto it = _touches.find(id); it != _touches.end()) return it->second;
    // If the mouse holds 0 and a touch holds 1, the next touch gets 2; once 1 is lifted, the next
    // gets 1.
    int finger = 0;
    while (_down.count(finger)) ++finger;
    _touches[id] = finger;
    return finger;
}

Vector2 WindowInput::TouchPoint(const SDL_TouchFingerEvent& touch) const {
    // SDL gives touches as fractions of the window, so its size is needed to map them.
    return _mapping.NormalizedToScreen(touch.x, touch.y, _windowWidth, _windowHeight);
}

}  // namespace ly
