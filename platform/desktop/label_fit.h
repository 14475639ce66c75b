#pragma once
// How much canvas labels shrink to fit their rectangles. A label that asks to fit and is wider than
// its rectangle is drawn smaller; the labels of one size group (the names in a list's rows, buttons
// side by side) all take the smallest scale any of them needs, so one role reads at one size.

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/desktop/text_cache.h"
#include "platform/engine/label.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/ui_router.h"

namespace ly {

// The share of `fontPx` (output pixels) the label needs to fit `roomPx`: 1 when it fits, has no
// room given or does not ask to fit.
float FitScale(TextCache& text, const Label& label, float fontPx, std::optional<float> roomPx);

// The scale each label among `items` is drawn at, its size group taken into account.
std::unordered_map<const Label*, float> InterfaceFitScales(TextCache& text, const std::vector<UiItem>& items,
                                                           const Affine2& screenToOutput);

}  // namespace ly
