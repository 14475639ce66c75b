#include "pets/food/food_data.h"

#include "foundation/saved/saved_data_objects.h"

namespace ly {

int FoodData::Owned() {
    IDataStorage* store = dataStore.Value();
    // A count below zero in a damaged save would let a pet eat what is not there.
    return store ? store->GetCheckedData<std::int32_t>("OwnedFood" + foodName, 0,
                                                       [](std::int32_t v) { return v >= 0; })
                 : 0;
}

void FoodData::SetOwned(int owned) {
    if (IDataStorage* store = dataStore.Value()) store->SetData<std::int32_t>("OwnedFood" + foodName, owned);
}

void FoodData::Buy(int count) {
    SetOwned(SaturatingAdd(Owned(), count));
    _onChanged.Raise();
}

void FoodData::Use() {
    SetOwned(SaturatingAdd(Owned(), -1));
    _onChanged.Raise();
}

}  // namespace ly
