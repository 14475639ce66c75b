#pragma once
// The look of a tile in one state (resting or selected).

namespace ly {

struct MatSetting {
    float brightnessFactor = 1;
};

}  // namespace ly
