#pragma once
// Draws one frame of the engine's scene into an SDL renderer: for each camera by depth, the world's
// sprites, labels, lines and particle bursts by sorting order, then hierarchy order; then every
// root canvas over it in drawing order; then the on-screen keyboard's overlay while it is open.
// The engine's screen maps onto `viewport` (output pixels), so the window can letterbox it.

#include <SDL.h>

#include "platform/desktop/painter.h"
#include "platform/desktop/text_cache.h"

namespace ly {

class Camera;

class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer) : _painter(renderer), _text(renderer) {}

    // Records the frame without drawing it; the list stays valid until the next Record.
    DrawList& Record(const SDL_Rect& viewport);
    // Records and draws.
    void Draw(const SDL_Rect& viewport);

private:
    void DrawWorld(Camera& camera, const Affine2& screenToOutput, bool clear);
    void DrawInterface(const Affine2& screenToOutput);
    void DrawKeyboard(const Affine2& screenToOutput);

    Painter _painter;
    TextCache _text;
    SDL_Rect _viewport{};
};

}  // namespace ly
