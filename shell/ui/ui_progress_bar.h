#pragma once
// A horizontal progress bar: the inner rectangle grows from the left edge of the outer one, inside
// its padding, to the given fraction of the room there.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/rect_transform.h"

namespace ly {

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class UIProgressBar : public Component {
public:
    // Editor-set. `inner` is a child of `outer`.
    RectTransform* outer = nullptr;
    RectTransform* inner = nullptr;
    Padding padding;

    float MaxWidth() const { return outer->Size().x - padding.left - padding.right; }
    float CurrentPercent() const { return _currentPercent; }
    // Clamped to 0..1.
    void SetPercent(float percent);

private:
    void Init();

    float _currentPercent = 0;
    bool _inited = false;
};

}  // namespace ly
