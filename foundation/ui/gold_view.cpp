/*
 * Holds its subscription only while enabled and draws straight from the saved value, so enabling
 * also catches up on changes missed before.
 */
#include "foundation/ui/gold_view.h"

#include "foundation/money/money.h"

namespace ly::Ui {

void GoldView::OnEnable() {
    if (!target) return;
    _changedSubscription = target->OnDataObjectChanged.Listen([this] {
        onGoldChanged.Invoke();
        ShowAmount();
    });
    ShowAmount();
}

void GoldView::OnDisable() { _changedSubscription.Reset(); }

void GoldView::ShowAmount() {
    if (textView) textView->SetText(Money(target->Value()).ToString(6));
}

}  // namespace ly::Ui
