/*
 * Fits the screen into the output as a centred viewport, then takes pointer positions back through
 * it. Fit keeps the screen, output and viewport sizes at 1 or more, so the divisions here never
 * meet a zero.
 */
#include "platform/desktop/screen_mapping.h"

#include <algorithm>
#include <cmath>

namespace ly {

ScreenMapping ScreenMapping::Fit(int outputWidth, int outputHeight, int windowWidth, int windowHeight,
                                 int screenWidth, int screenHeight) {
    ScreenMapping m;
    m.screenWidth = std::max(1, screenWidth);
    m.screenHeight = std::max(1, screenHeight);
    outputWidth = std::max(1, outputWidth);
    outputHeight = std::max(1, outputHeight);
    m.densityX = windowWidth > 0 ? float(outputWidth) / windowWidth : 1;
    m.densityY = windowHeight > 0 ? float(outputHeight) / windowHeight : 1;
    // The smaller ratio wins. A 720x1280 screen in a 1600x1280 output gives min(2.22, 1) = 1, so
    // the viewport is 720 wide and starts at x = 440.
    double scale = std::min(double(outputWidth) / m.screenWidth, double(outputHeight) / m.screenHeight);
    int w = std::max(1, int(std::lround(m.screenWidth * scale)));
    int h = std::max(1, int(std::lround(m.screenHeight * scale)));
    m.viewport = {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
    return m;
}

Vector2 ScreenMapping::WindowToScreen(float x, float y) const {
    // Nothing is clamped: a point on the left bar gives a negative x.
    float ox = x * densityX - viewport.x, oy = y * densityY - viewport.y;
    float sx = ox * screenWidth / viewport.w;
    float sy = screenHeight - oy * screenHeight / viewport.h;
    return {sx, sy};
}

Vector2 ScreenMapping::NormalizedToScreen(float x, float y, int windowWidth, int windowHeight) const {
    return WindowToScreen(x * windowWidth, y * windowHeight);
}

}  // namespace ly
