/*
 * Keeps the label and the advert icon in step with the saved stock, listening for its changes only
 * while enabled. SetValue also redraws directly, which covers a disabled store.
 */
#include "connect/help/number_store.h"

#include <string>

namespace ly {

void NumberStore::SetValue(int value) {
    if (valueStore) valueStore->SetValue(value);
    UpdateView();
}

void NumberStore::OnEnable() {
    UpdateView();
    if (valueStore) _changedSubscription = valueStore->OnDataObjectChanged.Listen([this] { UpdateView(); });
}

void NumberStore::OnDisable() { _changedSubscription.Reset(); }

void NumberStore::UpdateView() {
    const int value = Value();
    if (textView) textView->SetText(std::to_string(value));
    if (adsIcon) adsIcon->SetActive(value == 0);
}

}  // namespace ly
