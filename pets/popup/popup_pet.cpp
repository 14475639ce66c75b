/*
 * Fills the pet collection screen: kinds are sorted into pooled rows, and the selected row's kind
 * is shown in a detail panel. Opening the popup, or a change in a kind's alive pets while it is
 * enabled, rebuilds the rows and then selects the first one. That order matters, because the
 * selection searches the rows that are active. Selling goes through a separate popup, whose
 * callback fills the panel again for the kind that was sold.
 */
#include "pets/popup/popup_pet.h"

#include <algorithm>
#include <cmath>

#include "foundation/popup/popup_manager.h"
#include "pets/kinds/popup_sell_pet.h"
#include "platform/engine.h"

namespace ly {

void PetStarView::Setup(PetStar data, bool dataHaveOwned) { UpdateView(PetStarToInt(data), dataHaveOwned); }

void PetStarView::UpdateView(int stars, bool haveOwned) {
    GameObject& node = Owner();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        GameObject* star = node.GetChild(i);
        star->SetActive(int(i) < stars);
        if (auto* image = star->GetComponent<Image>())
            image->color = haveOwned ? Color::White() : Color::Black();
    }
}

void TextFormatView::SetString(const std::vector<std::string>& inputs) {
    std::string text = format;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string token = "{" + std::to_string(i) + "}";
        // The search goes on after the inserted text, so an input that contains its own token is
        // not expanded without end. Tokens without an input stay as they are.
        for (std::size_t at = text.find(token); at != std::string::npos;
             at = text.find(token, at + inputs[i].size()))
            text.replace(at, token.size(), inputs[i]);
    }
    if (textView) textView->SetText(text);
}

void InfoView::Setup(IPetUpgradeData* data) {
    _petData = data;
    // With no kind the panel keeps its old contents, but PressSell does nothing.
    if (!data) return;
    bool owned = data->HaveOwned();
    if (ownedArea) ownedArea->SetActive(owned);
    for (Image* avatar : {avatarLockedView, avatarUnlockedView})
        if (avatar) avatar->sprite = data->BigAvatar();
    if (avatarLockedView) avatarLockedView->Owner().SetActive(!owned);
    if (avatarUnlockedView) avatarUnlockedView->Owner().SetActive(owned);
    if (nameView) nameView->SetText(data->NameView());
    // nearbyint sends halves to the even neighbour in the default rounding mode: 12.5 becomes 12.
    auto whole = [](double value) { return std::to_string(static_cast<long long>(std::nearbyint(value))); };
    if (heartView) heartView->SetAString(whole(data->PetGoldGenerateSpeed() * 60.0));
    if (dropView) dropView->SetAString(whole(data->GoldValueToDrop()));
    if (petStarView) petStarView->Setup(data->Star(), owned);
    if (eggView) {
        // Hidden first, so a kind whose rarity no egg matches shows no egg left from the previous
        // kind. If several match, the last in the store wins.
        eggView->SetEnabled(false);
        if (eggDataStore)
            for (EggData* egg : eggDataStore->data)
                if (egg->TargetPetStar() == data->Star()) {
                    eggView->sprite = egg->Avatar();
                    eggView->SetEnabled(true);
                }
    }
    if (ownedValueView) ownedValueView->SetText(std::to_string(data->OwnedPetCount()));
}

void InfoView::PressSell() {
    if (!_petData || !_petData->HaveOwned()) return;
    PopupManager* manager = popupEvent ? popupEvent->GetPopupManager() : nullptr;
    auto* sell = manager ? manager->GetPopup<PopupSellPet>() : nullptr;
    if (!sell) return;
    // Kept apart from _petData, which a list rebuild during the sale may point at another kind.
    // The handle lets the callback do nothing once the panel is gone.
    IPetUpgradeData* kind = _petData;
    Handle<InfoView> self(this);
    sell->Open(kind, [self, kind] {
        if (self) self->Setup(kind);
    });
}

namespace Ui::PopupPet {

void ItemView::Setup(IPetUpgradeData* data, std::function<void()> onClick) {
    _data = data;
    _onClick = std::move(onClick);
    bool owned = data->HaveOwned();
    for (Image* avatar : {avatarLocked, avatarUnlocked})
        if (avatar) avatar->sprite = data->BigAvatar();
    if (avatarLocked) avatarLocked->Owner().SetActive(!owned);
    if (avatarUnlocked) avatarUnlocked->Owner().SetActive(owned);
    Active();
}

}  // namespace Ui::PopupPet

void PopupPet::OnEnable() {
    // Cleared so that enabling again does not listen twice. The listeners capture this, so
    // OnDisable has to drop them.
    _subscriptions.clear();
    if (!petDataStore) return;
    for (PetUpgradeData* kind : petDataStore->data)
        _subscriptions.push_back(kind->OnAliveDataChanged().Listen([this] {
            UpdateView();
            SelectFirstItem();
        }));
}

void PopupPet::OnDisable() { _subscriptions.clear(); }

void PopupPet::OnOpen() {
    UpdateView();
    SelectFirstItem();
}

void PopupPet::UpdateView() {
    if (!itemView || !petDataStore) return;
    _pooler.GetPooler(*itemView).InactiveAll();
    // Sorting a copy leaves the store's own order alone, and the stable sort falls back on that
    // order for equal speeds.
    std::vector<PetUpgradeData*> kinds = petDataStore->data;
    std::stable_sort(kinds.begin(), kinds.end(), [](PetUpgradeData* a, PetUpgradeData* b) {
        return a->PetGoldGenerateSpeed() < b->PetGoldGenerateSpeed();
    });
    for (PetUpgradeData* kind : kinds) {
        auto* row = _pooler.GetObj<Ui::PopupPet::ItemView>(itemView, itemParent);
        if (!row) return;
        Transform& t = row->GetTransform();
        t.SetLocalScale(Vector3::One());
        t.SetLocalRotation(0);
        t.SetLocalPosition(Vector3::Zero());
        // A reused row still has its old place among the children; moving each to the end in turn
        // makes the child order match the sorted list.
        row->Owner().SetAsLastSibling();
        // Replaces the row's earlier kind and click action together.
        row->Setup(kind, [this, row] { SelectItem(row); });
    }
}

void PopupPet::SelectFirstItem() {
    if (!itemParent) return;
    for (std::size_t i = 0; i < itemParent->ChildCount(); ++i) {
        GameObject* child = itemParent->GetChild(i);
        auto* row = child->GetComponent<Ui::PopupPet::ItemView>();
        // Inactive children are pooled rows left over from an earlier list and may still hold a
        // kind.
        if (row && child->ActiveSelf() && row->Data()) {
            SelectItem(row);
            return;
        }
    }
}

void PopupPet::SelectItem(Ui::PopupPet::ItemView* row) {
    if (infoView) infoView->Setup(row->Data());
    SetHighLight(row);
}

void PopupPet::SetHighLight(Ui::PopupPet::ItemView* row) {
    // Only active rows are cleared. A row that comes back from the pool highlighted is cleared by
    // the selection that follows the rebuild.
    for (IObjPooler* pooled : _pooler.GetPooler(*itemView).ListActive())
        if (auto* other = dynamic_cast<Ui::PopupPet::ItemView*>(pooled)) other->SetIsHighLight(false);
    row->SetIsHighLight(true);
}

}  // namespace ly
