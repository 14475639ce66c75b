/*
 * Turns shapes in a local space into coloured, textured triangles in output pixels and records
 * them in the draw list; nothing reaches the screen here. Quad, Picture and Fan map their corners
 * through the given affine, while Polyline takes points that are already output pixels. Vertices
 * all pass through ToPoint, which snaps them to the grid, and colours through ToSdl. Picture
 * builds its shading from up to three layers whose order matters: the picture, its gray copy, then
 * the additive pass.
 */
#include "platform/desktop/painter.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace ly {
namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255)); }
// Vertices on a 1/16-pixel grid: an edge that float noise leaves a hair short of a pixel boundary
// (a picture meant to fill the view) would otherwise lose that whole column to the rasteriser.
float Snap(float v) { return std::round(v * 16) / 16; }
SDL_FPoint ToPoint(Vector2 v) { return {Snap(v.x), Snap(v.y)}; }
}  // namespace

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

Affine2 Painter::ScreenToOutput(const SDL_Rect& viewport, int screenWidth, int screenHeight) {
    float sx = screenWidth > 0 ? float(viewport.w) / screenWidth : 1;
    float sy = screenHeight > 0 ? float(viewport.h) / screenHeight : 1;
    // The y axis flips: screen y = 0 lands on the viewport's bottom edge, and y = screenHeight on
    // its top edge. A screen without size gets scale 1, which avoids a division by zero.
    return {sx, 0, 0, -sy, float(viewport.x), float(viewport.y) + screenHeight * sy};
}

namespace {
// Corners run bottom left, bottom right, top right, top left, the order the callers' indices {0,
// 1, 2, 0, 2, 3} rely on. The bottom corners take v1 because v grows downwards in the picture. A
// negative uv width or height mirrors the picture.
std::vector<SDL_Vertex> QuadVertices(const Affine2& toOutput, const Rect& local, const UvRect& uv,
                                     Color color) {
    SDL_Color c = ToSdl(color);
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    Vector2 bl{local.x, local.y}, br{local.x + local.width, local.y};
    Vector2 tr{local.x + local.width, local.y + local.height}, tl{local.x, local.y + local.height};
    return {{ToPoint(toOutput.Apply(bl)), c, {u0, v1}},
            {ToPoint(toOutput.Apply(br)), c, {u1, v1}},
            {ToPoint(toOutput.Apply(tr)), c, {u1, v0}},
            {ToPoint(toOutput.Apply(tl)), c, {u0, v0}}};
}
}  // namespace

void Painter::Quad(SDL_Texture* texture, const Affine2& toOutput, const Rect& local, const UvRect& uv,
                   Color color) {
    if (color.a <= 0 || local.width == 0 || local.height == 0) return;
    _list.Geometry(texture, SDL_BLENDMODE_BLEND, QuadVertices(toOutput, local, uv, color),
                   {0, 1, 2, 0, 2, 3});
}

void Painter::Picture(const std::string& path, const Affine2& toOutput, const Rect& local, const UvRect& uv,
                      Color color, Shading shading) {
    // Only darkening is done by scaling the colour; brightness above 1 leaves dim at 1 and is
    // handled further down.
    float dim = std::min(1.f, std::max(0.f, shading.brightness));
    Color base{color.r * dim, color.g * dim, color.b * dim, color.a};
    float gray = Mathf::Clamp01(shading.grayAmount);
    if (path.empty()) {
        // With no texture to copy, gray is mixed straight into the colour by its luma: pure red at
        // full gray becomes 0.299 in each channel.
        float luma = base.r * 0.299f + base.g * 0.587f + base.b * 0.114f;
        Color shaded = Color::Lerp(base, {luma, luma, luma, base.a}, gray);
        float boost = std::max(1.f, shading.brightness);
        Quad(nullptr, toOutput, local, uv, {shaded.r * boost, shaded.g * boost, shaded.b * boost, shaded.a});
        return;
    }
    SDL_Texture* texture = _textures.Get(path);
    if (!texture) return;
    Quad(texture, toOutput, local, uv, base);
    // The gray copy covers the picture in proportion to its alpha: at a gray amount of 0.3, an
    // opaque picture keeps 70% of its colours.
    if (gray > 0)
        if (SDL_Texture* g = _textures.GetGray(path))
            Quad(g, toOutput, local, uv, {base.r, base.g, base.b, base.a * gray});
    if (shading.brightness > 1) {
        // Lighter than the picture itself: add a scaled copy of it on top.
        float extra = std::min(1.f, shading.brightness - 1);
        // Brightness 1.5 adds half the picture again. The extra stops at 1, so anything above 2
        // looks like 2.
        Color added{color.r * extra, color.g * extra, color.b * extra, color.a};
        // This pass bypasses Quad to use additive blending, so it repeats Quad's checks for empty
        // shapes.
        if (local.width != 0 && local.height != 0 && added.a > 0)
            _list.Geometry(texture, SDL_BLENDMODE_ADD, QuadVertices(toOutput, local, uv, added),
                           {0, 1, 2, 0, 2, 3});
    }
}

void Painter::Fan(SDL_Texture* texture, const Affine2& toOutput, const std::vector<Vector2>& local,
                  const std::vector<Vector2>& uv, Color color) {
    if (local.size() < 3 || color.a <= 0) return;
    SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> v;
    std::vector<int> indices;
    for (std::size_t i = 0; i < local.size(); ++i)
        v.push_back({ToPoint(toOutput.Apply(local[i])), c,
                     i < uv.size() ? SDL_FPoint{uv[i].x, uv[i].y} : SDL_FPoint{0, 0}});
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4. The outline must therefore be convex,
    // or at least wholly visible from the first point.
    for (int i = 1; i + 1 < static_cast<int>(local.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    _list.Geometry(texture, SDL_BLENDMODE_BLEND, std::move(v), std::move(indices));
}

void Painter::Polyline(const std::vector<Vector2>& points, float width, Color color, bool loop) {
    if (points.size() < 2 || width <= 0 || color.a <= 0) return;
    SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> v;
    std::vector<int> indices;
    float half = width / 2;
    auto segment = [&](Vector2 a, Vector2 b) {
        Vector2 d = b - a;
        float len = d.Magnitude();
        // Repeated points have no direction, and dividing by their length would fail.
        if (len < 1e-4f) return;
        // The normal is half the width long: from (0, 0) to (10, 0) at width 4 it is (0, 2), so
        // the quad spans 2 pixels to either side.
        Vector2 n = Vector2{-d.y, d.x} * (half / len);
        int base = static_cast<int>(v.size());
        for (Vector2 p : {a + n, b + n, b - n, a - n}) v.push_back({ToPoint(p), c, {0, 0}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    auto joint = [&](Vector2 at) {
        // An octagon fills the wedge between two segments' ends.
        int base = static_cast<int>(v.size());
        v.push_back({ToPoint(at), c, {0, 0}});
        for (int k = 0; k < 8; ++k) {
            float angle = k * std::numbers::pi_v<float> / 4;
            v.push_back({ToPoint(at + Vector2{std::cos(angle), std::sin(angle)} * half), c, {0, 0}});
        }
        // The modulo joins the last rim vertex back to the first.
        for (int k = 0; k < 8; ++k)
            indices.insert(indices.end(), {base, base + 1 + k, base + 1 + (k + 1) % 8});
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) segment(points[i], points[i + 1]);
    if (loop) segment(points.back(), points.front());
    // Only inner points get a joint, so an open line keeps flat ends; a loop also needs joints at
    // its first and last points.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) joint(points[i]);
    if (loop) {
        joint(points.front());
        joint(points.back());
    }
    _list.Geometry(nullptr, SDL_BLENDMODE_BLEND, std::move(v), std::move(indices));
}

void Painter::FillOutputRect(const SDL_Rect& rect, Color color) { _list.Fill(rect, ToSdl(color)); }

void Painter::ClearOutput(Color color) { _list.Clear(ToSdl(color)); }

void Painter::SetClip(const std::optional<SDL_Rect>& rect) { _list.Clip(rect); }

}  // namespace ly
