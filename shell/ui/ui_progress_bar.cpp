#include "shell/ui/ui_progress_bar.h"

namespace ly {

void UIProgressBar::Init() {
    if (_inited) return;
    _inited = true;
    // Pinned at the left middle of the outer rectangle, growing rightwards.
    inner->anchorMin = inner->anchorMax = {0, 0.5f};
    inner->pivot = {0, 0.5f};
}

void UIProgressBar::SetPercent(float percent) {
    if (!outer || !inner) return;
    Init();
    _currentPercent = Mathf::Clamp01(percent);
    const float height = outer->Size().y - padding.top - padding.bottom;
    inner->anchoredPosition = {padding.left, (padding.bottom - padding.top) * 0.5f};
    inner->SetSize({_currentPercent * MaxWidth(), height});
}

}  // namespace ly
