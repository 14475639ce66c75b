#pragma once
// A food: its picture and unit price, and the number of units the player holds ("OwnedFood" + name).
// Sleeping pets wake only by eating the food they wish for. FoodDataStore lists them in shop order.

#include <string>
#include <vector>

#include "foundation/money/money.h"
#include "foundation/save/i_data_storage.h"
#include "platform/engine/asset.h"
#include "platform/engine/event.h"
#include "platform/engine/interface_object.h"
#include "platform/engine/sprite.h"
#include "shell/text/text_localize_data.h"

namespace ly {

class IFoodData {
public:
    virtual ~IFoodData() = default;
    virtual Sprite* Avatar() const = 0;
    virtual std::string Name() const = 0;
    virtual int Owned() = 0;
    virtual void Buy() = 0;
    virtual void Use() = 0;
    virtual ly::Money Cost() const = 0;
    virtual Event<>& OnChanged() = 0;
    // The name in the device's language, as the shop shows it.
    virtual std::string DisplayName() const = 0;
};

class FoodData : public Asset, public IFoodData {
public:
    // Editor-set.
    InterfaceObject<IDataStorage> dataStore;
    std::string foodName;
    TextLocalizeData* nameData = nullptr;
    Sprite* avatar = nullptr;
    double cost = 0;

    Sprite* Avatar() const override { return avatar; }
    std::string Name() const override { return foodName; }
    const std::string& Id() const { return foodName; }
    int Owned() override;
    void SetOwned(int owned);
    void Buy() override { Buy(1); }
    void Buy(int count);
    void Use() override;
    ly::Money Cost() const override { return ly::Money(cost); }
    Event<>& OnChanged() override { return _onChanged; }
    std::string DisplayName() const override { return nameData ? nameData->GetText() : foodName; }

private:
    Event<> _onChanged;
};

class IFoodDataStore {
public:
    virtual ~IFoodDataStore() = default;
    virtual std::vector<IFoodData*> Data() = 0;
};

class FoodDataStore : public Asset, public IFoodDataStore {
public:
    std::vector<FoodData*> data;  // editor-set, shop order
    std::vector<IFoodData*> Data() override { return {data.begin(), data.end()}; }
};

}  // namespace ly
