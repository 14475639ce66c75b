#include "foundation/ui/gold_view.h"

#include "foundation/money/money.h"

namespace ly::Ui {

void GoldView::OnEnable() {
    if (!target) return;
    target->OnDataObjectChanged.Resubscribe(_changedToken, [this] {
        onGoldChanged.Invoke();
        ShowAmount();
    });
    ShowAmount();
}

void GoldView::OnDisable() {
    if (target) target->OnDataObjectChanged.Unsubscribe(_changedToken);
}

void GoldView::ShowAmount() {
    if (textView) textView->SetText(Money(target->Value()).ToString(6));
}

}  // namespace ly::Ui
