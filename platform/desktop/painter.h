#pragma once
// The drawing primitives the scene renderer is built from, recorded into a draw list for one SDL
// renderer (its textures): textured or
// plain quads and triangle fans placed by an affine map from a local space to output pixels,
// thick polylines as quads, clipping, and the shader-value approximations (brightness as colour
// scaling plus an additive pass, gray amount as a grayscale copy drawn over the picture).

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/draw_list.h"
#include "platform/desktop/texture_cache.h"
#include "platform/engine/math.h"
#include "platform/engine/rect_transform.h"

namespace ly {

// What part of a texture to show: x, y, width, height in 0..1 with v = 0 at the picture's top.
using UvRect = Rect;
inline constexpr UvRect kFullUv{0, 0, 1, 1};

struct Shading {
    float brightness = 1;
    float grayAmount = 0;
};

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : _renderer(renderer), _textures(renderer) {}

    SDL_Renderer* Renderer() const { return _renderer; }
    TextureCache& Textures() { return _textures; }
    // What was painted since the last Reset of the list.
    DrawList& List() { return _list; }

    // Engine screen points (bottom-left origin) to output pixels of `viewport` (top-left origin).
    static Affine2 ScreenToOutput(const SDL_Rect& viewport, int screenWidth, int screenHeight);

    // `local` mapped through `toOutput`; a null texture draws the plain colour.
    void Quad(SDL_Texture* texture, const Affine2& toOutput, const Rect& local, const UvRect& uv,
              Color color);
    // A picture under the assets folder (empty path: a plain rectangle) with shader values applied.
    void Picture(const std::string& path, const Affine2& toOutput, const Rect& local, const UvRect& uv,
                 Color color, Shading shading = {});
    // A filled polygon fan around local[0], with uvs per point (null texture: plain colour).
    void Fan(SDL_Texture* texture, const Affine2& toOutput, const std::vector<Vector2>& local,
             const std::vector<Vector2>& uv, Color color);
    // A polyline of output pixels, `width` pixels thick, with filled joints.
    void Polyline(const std::vector<Vector2>& points, float width, Color color, bool loop);
    void FillOutputRect(const SDL_Rect& rect, Color color);
    void ClearOutput(Color color);

    // Clip to an output rectangle, or stop clipping.
    void SetClip(const std::optional<SDL_Rect>& rect);

private:
    SDL_Renderer* _renderer;
    TextureCache _textures;
    DrawList _list;
};

SDL_Color ToSdl(Color c);

}  // namespace ly
