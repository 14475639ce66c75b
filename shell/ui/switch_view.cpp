#include "shell/ui/switch_view.h"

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
        button->OnClicked.Resubscribe(_clickToken, [this] { OnClick(); });
    if (!boolObject) return;
    boolObject->OnDataObjectChanged.Resubscribe(_changedToken, [this] { Show(); });
    Show();
}

void SwitchView::OnDisable() {
    if (Button* button = Owner().GetComponent<Button>()) button->OnClicked.Unsubscribe(_clickToken);
    if (boolObject) boolObject->OnDataObjectChanged.Unsubscribe(_changedToken);
}

void SwitchView::Show() {
    const bool on = boolObject->Value();
    if (onView) onView->SetActive(on);
    if (offView) offView->SetActive(!on);
}

}  // namespace ly
