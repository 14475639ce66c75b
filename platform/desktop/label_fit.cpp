/*
 * Finds the share of its size at which each label among the canvas items is drawn, first from its
 * own measured width and then lowered to the smallest share in its size group.
 */
#include "platform/desktop/label_fit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/engine/game_object.h"

namespace ly {

float FitScale(TextCache& text, const Label& label, float fontPx, std::optional<float> roomPx) {
    if (!roomPx || !label.shrinkToFit || label.wrap || label.text.empty()) return 1;
    const std::string font = label.font.empty() ? Label::DefaultFont(label.bold) : label.font;
    int w = 0, h = 0;
    // Text 200 pixels wide with 150 pixels of room gets 150 / 200 = 0.75. If measuring fails, the
    // label keeps its full size.
    if (text.Measure(font, static_cast<int>(std::lround(fontPx)), label.text, w, h) && w > *roomPx && w > 0)
        return *roomPx / w;
    return 1;
}

std::unordered_map<const Label*, float> InterfaceFitScales(TextCache& text, const std::vector<UiItem>& items,
                                                           const Affine2& screenToOutput) {
    std::unordered_map<const Label*, float> scales;
    std::map<std::string, float> groups;
    for (const UiItem& item : items) {
        const auto* label = dynamic_cast<const Label*>(item.component);
        if (!label) continue;
        const UiSpace space = UiSpaceOf(label->Owner());
        const float pxPerLocal = (screenToOutput * space.toScreen).ScaleFactors().y;
        std::optional<float> room;
        // Without a rectangle there is no width to fit, so the label's own scale is 1.
        if (label->GetComponent<RectTransform>()) room = space.rect.width * pxPerLocal;
        const float scale = FitScale(text, *label, label->fontSize * pxPerLocal, room);
        scales[label] = scale;
        if (label->sizeGroup.empty()) continue;
        auto [group, added] = groups.try_emplace(label->sizeGroup, scale);
        if (!added) group->second = std::min(group->second, scale);
    }
    // A second pass is needed because a later label can still lower its group: members at 1, 0.8
    // and 0.9 all end at 0.8.
    for (auto& [label, scale] : scales)
        if (!label->sizeGroup.empty()) scale = groups[label->sizeGroup];
    return scales;
}

}  // namespace ly
