/*
 * Flip only writes the saved value; the display follows through the change event, so a press and a
 * change from elsewhere take the same path.
 */
#include "foundation/ui/saved_switch_view.h"

namespace ly::Ui {

void SavedSwitchView::OnEnable() {
    if (!target) return;
    target->OnDataObjectChanged.Resubscribe(_changedToken, [this] { Show(); });
    Show();
}

void SavedSwitchView::OnDisable() {
    if (target) target->OnDataObjectChanged.Unsubscribe(_changedToken);
}

void SavedSwitchView::Flip() {
    if (target) target->InvertValue();
}

void SavedSwitchView::Show() {
    const bool on = target->Value();
    // Label and picture are each optional.
    if (stateText) stateText->SetText(on ? onText : offText);
    if (stateImage) stateImage->sprite = on ? onSprite : offSprite;
}

}  // namespace ly::Ui
