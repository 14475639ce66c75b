/*
 * Reads and changes a kind's saved list of living pets and looks up its sell prices. Each
 * operation fetches the list from the store again, and changes are made on that stored list, with
 * the event raised afterwards.
 */
#include "pets/kinds/pet_upgrade_data.h"

#include <cmath>

namespace ly {

Money SellConfig::Lookup(const std::vector<PetStartToDouble>& table, PetStar star) {
    if (table.empty()) return 0;
    // The first matching entry wins. With Common 50 and Epic 900, Legendary has no entry and gets
    // the front value, 50.
    for (const auto& entry : table)
        if (entry.target == star) return entry.value;
    return table.front().value;
}

PetAliveList PetUpgradeData::SavedPets() {
    IDataStorage* store = dataStore.Value();
    if (!store) return PetAliveList::New();
    return store->GetCheckedData("PetAliveData" + Id(), PetAliveList::New());
}

std::vector<std::shared_ptr<PetAliveData>> PetUpgradeData::ListAliveData() {
    PetAliveList pets = SavedPets();
    std::vector<std::shared_ptr<PetAliveData>> result;
    for (std::size_t i = 0; i < pets.Count(); ++i)
        if (auto pet = pets[i]) {  // a damaged file may hold empty entries
            // An awake time that is no number would keep a pet awake for ever: it sleeps instead.
            if (!std::isfinite(pet->AwakeTimeRemain)) pet->AwakeTimeRemain = 0;
            result.push_back(std::move(pet));
        }
    return result;
}

void PetUpgradeData::BuyNewPet() {
    // This hook runs before the pet is in the list, so its listeners still see the old count;
    // those of the changed event see the new one.
    onBuyNewPet.Invoke();
    SavedPets().Add(std::make_shared<PetAliveData>(kNewPetAwakeSeconds));
    _onAliveDataChanged.Raise();
}

void PetUpgradeData::RemovePet() {
    PetAliveList pets = SavedPets();
    if (pets.Count() == 0) {
        Log::Error("You need owned this pet before sell it! Wrong", this);
        return;
    }
    // New pets are added at the end, so index 0 is the oldest.
    pets.RemoveAt(0);
    _onAliveDataChanged.Raise();
}

int PetDataStore::OwnedPetCount() {
    int count = 0;
    for (PetUpgradeData* kind : data) count += kind->OwnedPetCount();
    return count;
}

std::vector<Sprite*> PetDataStore::OwnedPetAvatars() {
    std::vector<Sprite*> avatars;
    for (PetUpgradeData* kind : data)
        if (kind->HaveOwned()) avatars.push_back(kind->BigAvatar());
    return avatars;
}

}  // namespace ly
