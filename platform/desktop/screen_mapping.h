#pragma once
// Where the engine's fixed portrait screen sits in the window. The picture is drawn at the
// renderer's output size (the drawable, which is larger than the window on high-density screens)
// and letterboxed to keep the screen's aspect; pointer positions come back the other way.

#include <SDL.h>

#include "platform/engine/math.h"

namespace ly {

struct ScreenMapping {
    SDL_Rect viewport{};  // output pixels, top-left origin
    // Output pixels per window coordinate (the window's pixel density).
    float densityX = 1;
    float densityY = 1;
    int screenWidth = 720;
    int screenHeight = 1280;

    // The largest rectangle of the screen's aspect centred in an output of this size.
    static ScreenMapping Fit(int outputWidth, int outputHeight, int windowWidth, int windowHeight,
                             int screenWidth, int screenHeight);

    // A point in window coordinates (mouse events) to a screen point (bottom-left origin).
    Vector2 WindowToScreen(float x, float y) const;
    // A point in 0..1 of the window (touch events) to a screen point.
    Vector2 NormalizedToScreen(float x, float y, int windowWidth, int windowHeight) const;
};

}  // namespace ly
