#include "pets/food/food_data.h"

#include "foundation/saved/saved_data_objects.h"

namespace ly {

int FoodData::Owned() {
    IDataStorage* store = dataStore.Value();
    return store ? store->GetData<std::int32_t>("OwnedFood" + foodName, 0) : 0;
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
