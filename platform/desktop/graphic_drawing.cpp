/*
 * Turns labels, images and particle bursts into quads and fans for a Painter. Positions are worked
 * out in the element's local units, with y growing upwards, and the toOutput transform carries
 * them to the output. Texture coordinates run from the top of the picture, so the image code flips
 * v. Text is the exception: it is rasterised at output pixel size through the TextCache, then
 * scaled back to local units for placing. DrawImage chooses between the sliced, radial and plain
 * paths.
 */
#include "platform/desktop/graphic_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/desktop/label_fit.h"

namespace ly {
namespace {

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// Matches the alignment of wrapped lines to the label's horizontal anchor; values from 0.25 to
// 0.75 count as centred.
int WrapAlign(float anchorX) {
    return anchorX < 0.25f ? TTF_WRAPPED_ALIGN_LEFT
                           : (anchorX > 0.75f ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER);
}

// A 50 by 50 picture in a 200 by 100 rectangle gets scale min(4, 2) = 2, so it becomes 100 by 100
// and moves right by 50. Empty sizes return the rectangle unchanged, which avoids dividing by
// zero.
Rect FitAspect(const Rect& rect, Vector2 pixels) {
    if (pixels.x <= 0 || pixels.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    float scale = std::min(rect.width / pixels.x, rect.height / pixels.y);
    float w = pixels.x * scale, h = pixels.y * scale;
    return {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
}

// Cuts the rectangle and the picture into a 3 by 3 grid: corners keep their border size while the
// edges and the middle stretch. Needs a sprite, which DrawImage checks.
void DrawSliced(Painter& painter, const Image& image, const Affine2& toOutput, const Rect& rect,
                Color color) {
    const Sprite& s = *image.sprite;
    // At 50 pixels per unit this is 2, so a 10 pixel border covers 20 units.
    float unit = 100 / s.pixelsPerUnit;  // border pixels to canvas units
    float xs[4] = {rect.x, rect.x + s.border.left * unit, rect.x + rect.width - s.border.right * unit,
                   rect.x + rect.width};
    float ys[4] = {rect.y, rect.y + s.border.bottom * unit, rect.y + rect.height - s.border.top * unit,
                   rect.y + rect.height};
    float us[4] = {0, s.border.left / s.pixelSize.x, 1 - s.border.right / s.pixelSize.x, 1};
    // v runs from the top of the picture.
    float vs[4] = {1, 1 - s.border.bottom / s.pixelSize.y, s.border.top / s.pixelSize.y, 0};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            painter.Picture(s.path, toOutput, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                            {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]}, color);
}

// Builds a fan from the centre to points on the rectangle's edge, covering the filled share of a
// full turn.
void DrawRadial(Painter& painter, const Image& image, const Affine2& toOutput, const Rect& rect,
                Color color) {
    float fill = image.FillAmount();
    if (fill <= 0) return;
    Vector2 c = rect.Center();
    float hw = rect.width / 2, hh = rect.height / 2;
    // Clockwise from the top; the corners are sampled too so the edge stays straight.
    std::vector<float> angles;
    const int steps = 64;
    for (int i = 0; i <= steps; ++i) angles.push_back(fill * 360.f * i / steps);
    // In a square these give 45 and 135 degrees, and 360 minus each gives 315 and 225. With a fill
    // of 0.5 only 45 and 135 lie below the limit of 180.
    for (float corner : {std::atan2(hw, hh), std::atan2(hw, -hh)}) {
        float a = corner * 180 / std::numbers::pi_v<float>;
        for (float cand : {a, 360 - a})
            if (cand < fill * 360) angles.push_back(cand);
    }
    // The corners were appended after the even steps, and a fan joins neighbouring points, so the
    // angles must be in order.
    std::sort(angles.begin(), angles.end());
    std::vector<Vector2> points{c}, uvs{{0.5f, 0.5f}};
    for (float deg : angles) {
        float r = deg * std::numbers::pi_v<float> / 180;
        Vector2 dir{std::sin(r), std::cos(r)};
        // The distance along dir to the nearer of the side and the top or bottom edge. The huge
        // value stands for an edge the ray runs parallel to and avoids a division by almost zero.
        float t = std::min(std::fabs(dir.x) > 1e-6f ? hw / std::fabs(dir.x) : 1e30f,
                           std::fabs(dir.y) > 1e-6f ? hh / std::fabs(dir.y) : 1e30f);
        Vector2 p = c + dir * t;
        points.push_back(p);
        uvs.push_back({(p.x - rect.x) / rect.width, 1 - (p.y - rect.y) / rect.height});
    }
    SDL_Texture* texture =
        image.sprite && !image.sprite->IsPlain() ? painter.Textures().Get(image.sprite->path) : nullptr;
    painter.Fan(texture, toOutput, points, uvs, color);
}

}  // namespace

void DrawLabel(Painter& painter, TextCache& text, const Label& label, const LabelFrame& frame) {
    if (label.text.empty()) return;
    // Output pixels per local unit, taken from the vertical scale; a collapsed transform leaves
    // nothing to draw and could not be divided by later.
    float pxPerLocal = frame.toOutput.ScaleFactors().y;
    if (pxPerLocal <= 0) return;
    const std::optional<float> room = frame.box ? std::optional(frame.box->width * pxPerLocal) : std::nullopt;
    float fontPx = label.fontSize * frame.fontUnit * pxPerLocal;
    // A scale supplied by the frame wins; otherwise FitScale works one out from the room in
    // pixels.
    fontPx *= frame.fitScale ? *frame.fitScale : FitScale(text, label, fontPx, room);
    const std::string font = label.font.empty() ? Label::DefaultFont(label.bold) : label.font;
    Vector2 anchor = Label::AlignmentAnchor(label.alignment);
    int wrap = frame.box && label.wrap ? static_cast<int>(frame.box->width * pxPerLocal) : 0;
    // Rounded to a whole pixel size and capped at 512; text under 2 pixels is not drawn.
    int px = std::clamp(static_cast<int>(std::lround(fontPx)), 0, 512);
    if (px < 2) return;
    TextRequest request{font, px, 0, wrap, WrapAlign(anchor.x), label.text};
    TextTexture body = text.Get(request);
    if (!body.texture) return;
    float w = body.width / pxPerLocal, h = body.height / pxPerLocal;
    Vector2 at = frame.box ? Vector2{frame.box->x + anchor.x * frame.box->width,
                                     frame.box->y + anchor.y * frame.box->height}
                           : Vector2{};
    // The same anchor is used in the box and in the text: centred text 80 wide in a box 200 wide
    // from 0 starts at 100 - 40 = 60. Without a box the text is placed around the origin.
    Rect rect{at.x - anchor.x * w, at.y - anchor.y * h, w, h};
    Color color = label.DrawColor();
    if (label.outline && label.outlineWidth > 0) {
        // Scales the outline with the rendered size: width 2 at font size 20 becomes 3 at 30
        // pixels. It never rounds down to nothing.
        request.outline =
            std::max(1, static_cast<int>(std::lround(label.outlineWidth * px / label.fontSize)));
        TextTexture outline = text.Get(request);
        float o = request.outline / pxPerLocal;
        // Drawn before the body so the letters lie on top, and shifted by its own width on each
        // side. Its alpha includes the label's, so both fade together.
        painter.Quad(outline.texture, frame.toOutput,
                     {rect.x - o, rect.y - o, outline.width / pxPerLocal, outline.height / pxPerLocal},
                     kFullUv, WithAlpha(label.outlineColor, color.a * frame.alpha));
    }
    painter.Quad(body.texture, frame.toOutput, rect, kFullUv, WithAlpha(color, frame.alpha));
}

void DrawImage(Painter& painter, const Image& image, const Affine2& toOutput, const Rect& rect, float alpha) {
    Color color = WithAlpha(image.DrawColor(), alpha);
    const Sprite* sprite = image.sprite;
    std::string path = sprite ? sprite->path : "";
    Rect area = image.preserveAspect && sprite ? FitAspect(rect, sprite->pixelSize) : rect;
    // Without a border there is nothing to slice, so such images fall through to the plain path.
    if (image.type == ImageType::Sliced && sprite && !sprite->IsPlain() && !sprite->border.IsZero()) {
        DrawSliced(painter, image, toOutput, area, color);
    } else if (image.type == ImageType::Filled && image.fillMethod == FillMethod::Radial360) {
        DrawRadial(painter, image, toOutput, area, color);
    } else {
        Rect f = image.FilledFraction();  // from the bottom-left
        Rect part{area.x + f.x * area.width, area.y + f.y * area.height, f.width * area.width,
                  f.height * area.height};
        // Position and texture are cut alike: the bottom quarter, f.y = 0 and f.height = 0.25,
        // samples v from 0.75 to 1.
        painter.Picture(path, toOutput, part, {f.x, 1 - f.y - f.height, f.width, f.height}, color);
    }
}

void DrawParticles(Painter& painter, const ParticleBurst& burst, const Affine2& toOutput, float alpha) {
    std::string path = burst.sprite ? burst.sprite->path : "";
    for (const Particle& p : burst.Particles()) {
        float s = burst.SizeOf(p);
        // The rotation applies first, to a square centred on the origin, so each particle turns
        // about its own middle before it is moved to its offset.
        Affine2 at = toOutput * Affine2::Translate(p.offset.XY()) * Affine2::Rotate(p.rotation);
        painter.Picture(path, at, {-s / 2, -s / 2, s, s}, kFullUv, WithAlpha(burst.ColorOf(p), alpha));
    }
}

}  // namespace ly
