/*
 * Ties two objects to a saved bool. A click only inverts the value; the views follow from the
 * change notice, so clicks and outside changes share one path.
 */
#include "shell/ui/switch_view.h"

#include "platform/engine/button.h"

namespace ly {

bool SwitchView::IsInteractable() const {
    Button* button = Owner().GetComponent<Button>();
    return !button || button->Interactable();
}

void SwitchView::OnClick() {
    if (boolObject && IsInteractable()) boolObject->InvertValue();
}

void SwitchView::OnEnable() {
    if (Button* button = Owner().GetComponent<Button>())
        _clickSubscription = button->OnClicked.Listen([this] { OnClick(); });
    if (!boolObject) return;
    _changedSubscription = boolObject->OnDataObjectChanged.Listen([this] { Show(); });
    // Changes made while disabled went unheard, so the views are brought up to date on enabling.
    Show();
}

void SwitchView::OnDisable() {
    _clickSubscription.Reset();
    _changedSubscription.Reset();
}

void SwitchView::Show() {
    const bool on = boolObject->Value();
    if (onView) onView->SetActive(on);
    if (offView) offView->SetActive(!on);
}

}  // namespace ly
