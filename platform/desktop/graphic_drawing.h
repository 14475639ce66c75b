#pragma once
// How each drawable component becomes primitives, given the map from its local space to output
// pixels. Shared by the world pass (cameras) and the interface pass (canvases).

#include <optional>

#include "platform/desktop/painter.h"
#include "platform/desktop/text_cache.h"
#include "platform/engine/image.h"
#include "platform/engine/label.h"
#include "platform/engine/particle_burst.h"

namespace ly {

struct LabelFrame {
    Affine2 toOutput;         // label space to output pixels
    float fontUnit = 1;       // label-space units per font pixel
    std::optional<Rect> box;  // the rectangle to align in (canvas), else around the origin
    float alpha = 1;
    std::optional<float> fitScale;  // the share of its size drawn (its group's); else it fits alone
};

void DrawLabel(Painter& painter, TextCache& text, const Label& label, const LabelFrame& frame);
void DrawImage(Painter& painter, const Image& image, const Affine2& toOutput, const Rect& rect, float alpha);
// Particles around the emitter's origin in `toOutput`'s space.
void DrawParticles(Painter& painter, const ParticleBurst& burst, const Affine2& toOutput, float alpha);

}  // namespace ly
