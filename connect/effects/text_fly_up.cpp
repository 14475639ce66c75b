/*
 * Shows a pooled text for a fixed time. The generator takes a view from its pool, made on first
 * use, and sets it up; the view then runs its own timer and deactivates itself.
 */
#include "connect/effects/text_fly_up.h"

#include "platform/engine/effect_position.h"

namespace ly {

void TextFlyUpView::Setup(const std::string& text, Vector3 worldPosition) {
    if (textView) textView->SetText(text);
    SetEffectPosition(Owner(), worldPosition);
    Active();
    // A timer left from an earlier setup would end the new text too soon.
    StopRoutine(_life);
    _life = StartRoutine(IeReturnToPool());
}

Routine TextFlyUpView::IeReturnToPool() {
    co_await Seconds(kLifetime);
    Inactive();
}

TextFlyUpView* TextFlyUpGenerator::Generate(const std::string& s, Vector3 worldPosition) {
    if (!_pooler) _pooler = std::make_unique<Pooler>();
    auto* view = _pooler->GetObj<TextFlyUpView>(template_, &Owner());
    if (!view) return nullptr;
    view->GetTransform().SetLocalScale(Vector3::One());
    view->Setup(s, worldPosition);
    return view;
}

}  // namespace ly
