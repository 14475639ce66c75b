/*
 * Opens the popup only if neither the saved flag nor this run's flag is set.
 */
#include "rewards/rate_share/popup_rate.h"

namespace ly {

bool PopupRate::Rated() {
    IDataStorage* store = dataStore.Value();
    // Without a store the player counts as not rated.
    return store && store->GetData<bool>(kRatedKey, false);
}

void PopupRate::Open() {
    if (Rated() || _openedInThisSession) return;
    _openedInThisSession = true;
    Popup::Open();
}

void PopupRate::ClickRate() {
    if (IDataStorage* store = dataStore.Value()) store->SetData(kRatedKey, true);
    Close();
}

}  // namespace ly
