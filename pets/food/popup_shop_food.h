#pragma once
// The food shop: one row per food with its stock, a price button for the per-tap amount, and the
// sleeping pets on the yard that wish for it; a row is highlighted while its stock is short of them.
// A reward can fill the larder with two of every food.

#include <vector>

#include "foundation/pool/obj_pooler.h"
#include "foundation/pool/pooler.h"
#include "foundation/popup/popup.h"
#include "foundation/saved/money_store_object.h"
#include "foundation/saved/saved_data_objects.h"
#include "pets/eggs/button_buy_view.h"
#include "pets/food/food_data.h"
#include "pets/yard/i_pet_area_view.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/image.h"
#include "platform/engine/label.h"
#include "platform/engine/prefab.h"
#include "platform/engine/routine.h"

namespace ly {

// A picture of one wishing pet in a row.
class WishPetItem : public ObjPooler {
public:
    Image* avatarView = nullptr;
};

class WishListView : public Component {
public:
    const Template* template_ = nullptr;  // a WishPetItem
    GameObject* templateParent = nullptr;
    int maxCount = 3;
    GameObject* itemPlus = nullptr;
    Label* itemPlusText = nullptr;

    void Setup(IFoodData* foodData, const std::vector<IPetView*>& pets);
    int WishCount() const { return _wishCount; }

private:
    Pooler _pooler;
    int _wishCount = 0;
};

// Cycles the units bought per tap through `options`.
class BuyFoodMultipleTimeView : public Component {
public:
    std::vector<int> options{1, 5, 10};
    SavedDataIntObject* target = nullptr;
    Label* valueView = nullptr;

    void ChangeOption();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    Subscription _subscription;
};

namespace ShopFood {

class ItemView : public ObjPooler {
public:
    Image* avatarView = nullptr;
    Label* nameView = nullptr;
    Label* ownedView = nullptr;
    ButtonBuyView* buttonBuyView = nullptr;
    WishListView* wishListView = nullptr;
    PetAreaViewInstance* petAreaViewInstance = nullptr;
    Hook<> onPressBuySuccess;
    Hook<> playSoundPressBuySuccess;
    GameObject* bgNormal = nullptr;
    GameObject* bgHighLight = nullptr;
    SavedDataBoolObject* completedTutorialBuyFood = nullptr;
    GameObject* tutorialView = nullptr;
    SavedDataIntObject* buyMultipleTimeValue = nullptr;

    void Setup(IFoodData* foodData);
    IFoodData* FoodData() const { return _foodData; }
    void TriggerAnimOnSuccess(bool soundOn = false);

protected:
    void OnDisable() override { Unsubscribe(); }

private:
    void Unsubscribe();
    IFoodData* _foodData = nullptr;
    Subscription _foodSubscription;
    Subscription _multipleSubscription;
};

}  // namespace ShopFood

class PopupShopFood : public Popup {
public:
    const Template* template_ = nullptr;  // a ShopFood::ItemView
    GameObject* templateParent = nullptr;
    IFoodDataStore* data = nullptr;
    MoneyStoreObject* gold = nullptr;
    Hook<> onAdsFood;

    void OnOpen() override { UpdateView(); }
    void OnClose() override;
    void UpdateView();
    void AddGold(int bonus);
    // The reward: two of every food in the shop, given exactly once.
    void FullFood();
    void DoFullFood();

private:
    Routine IeFullFood();
    Pooler _pooler;
    bool _needDoFullFood = false;
    RoutineId _fullFood = 0;
};

}  // namespace ly
