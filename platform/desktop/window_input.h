#pragma once
// Turns the window's SDL events into what the engine reads: the left mouse button as finger 0,
// touches as the lowest free finger numbers, Escape as the back key (or as the on-screen
// keyboard's cancel while it is open), typed text into that keyboard, and minimising or losing
// focus as app pause. Fingers still down when focus goes are lifted, so none stays stuck.

#include <SDL.h>

#include <map>
#include <utility>

#include "platform/desktop/screen_mapping.h"

namespace ly {

class WindowInput {
public:
    void SetMapping(const ScreenMapping& mapping, int windowWidth, int windowHeight);
    void Handle(const SDL_Event& event);
    // The player closed the window.
    bool CloseRequested() const { return _closeRequested; }
    // The window system lost or resized what is on screen since the last call.
    bool TakeRedrawRequest() { return std::exchange(_redraw, false); }
    // Keeps SDL's text input on exactly while the on-screen keyboard is open.
    void SyncTextInput();

private:
    void MouseButton(const SDL_MouseButtonEvent& button);
    void Key(const SDL_KeyboardEvent& key);
    void Window(const SDL_WindowEvent& window);
    void Down(int finger, Vector2 screen);
    void Move(int finger, Vector2 screen);
    void Up(int finger, Vector2 screen);
    void LiftAll();
    int TouchFinger(SDL_FingerID id);
    Vector2 TouchPoint(const SDL_TouchFingerEvent& touch) const;

    ScreenMapping _mapping;
    int _windowWidth = 720;
    int _windowHeight = 1280;
    std::map<int, Vector2> _down;          // engine finger -> last screen point
    std::map<SDL_FingerID, int> _touches;  // SDL finger -> engine finger
    bool _closeRequested = false;
    bool _redraw = false;
};

}  // namespace ly
