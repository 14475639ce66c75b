/*
 * Multiplies colour by tint channel by channel, alpha included, changing neither.
 */
#include "platform/engine/graphic.h"

namespace ly {

Color Graphic::DrawColor() const {
    return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a};
}

}  // namespace ly
