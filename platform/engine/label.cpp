/*
 * Supplies the default font paths and maps an alignment to its anchor.
 */
#include "platform/engine/label.h"

namespace ly {

const char* Label::DefaultFont(bool bold) {
    return bold ? "fonts/DejaVuSans-Bold.ttf" : "fonts/DejaVuSans.ttf";
}

Vector2 Label::AlignmentAnchor(TextAlignment alignment) {
    // Relies on the enum's row-by-row order: MiddleRight is 5, giving x 1 and y 0.5.
    int index = static_cast<int>(alignment);
    float x = (index % 3) * 0.5f;
    float y = 1.f - (index / 3) * 0.5f;
    return {x, y};
}

}  // namespace ly
