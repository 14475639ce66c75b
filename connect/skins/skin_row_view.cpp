#include "connect/skins/skin_row_view.h"

namespace ly {

void SkinRowView::OnEnable() {
    _skinSubscription = store->OnSkinChanged().Listen([this] { Refresh(); });
    _goldSubscription = gold->OnMoneyChanged().Listen([this] { Refresh(); });
    Refresh();
}

void SkinRowView::OnDisable() {
    _skinSubscription.Reset();
    _goldSubscription.Reset();
}

void SkinRowView::Refresh() {
    if (avatarView) avatarView->sprite = item->Avatar();
    const bool inUse = store->IsUsing(*item);
    const bool owned = item->Unlocked();
    const std::string price = item->Cost().ToString();
    if (priceView && priceText) {
        priceView->SetActive(!owned);
        priceText->SetText(price);
        if (buttonText) buttonText->Owner().SetActive(owned);
    }
    if (buttonText) buttonText->SetText(inUse ? inUseText : owned ? useText : price);
    const bool payable = owned || item->Cost() <= Money(gold->Money());
    if (buttonImage) buttonImage->sprite = payable ? payableSprite : unpayableSprite;
    // A skin in use needs no tap; a locked one can be tapped even when too dear, to say so.
    if (button) button->SetInteractable(!inUse);
}

}  // namespace ly
