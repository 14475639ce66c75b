#pragma once
// The egg shop: a row per egg kind with its picture, name and price button; a purchase marks the
// kind owned (its hatching clock starts) and closes the shop. The red dot on the shop's button and
// two tutorial pointers lead a new player to it.

#include "foundation/pool/obj_pooler.h"
#include "foundation/pool/pooler.h"
#include "foundation/popup/popup.h"
#include "foundation/saved/money_store_object.h"
#include "foundation/saved/saved_data_objects.h"
#include "pets/eggs/button_buy_view.h"
#include "pets/eggs/egg_data.h"
#include "pets/kinds/pet_upgrade_data.h"
#include "pets/yard/i_pet_area_view.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/image.h"
#include "platform/engine/label.h"
#include "platform/engine/prefab.h"
#include "platform/engine/routine.h"

namespace ly {

namespace ShopEgg {

class ItemView : public ObjPooler {
public:
    Image* avatarView = nullptr;
    Label* nameView = nullptr;
    Label* timeView = nullptr;  // the hatching time
    ButtonBuyView* buttonBuyView = nullptr;
};

}  // namespace ShopEgg

class PopupShopEgg : public Popup {
public:
    const Template* template_ = nullptr;  // a ShopEgg::ItemView
    GameObject* templateParent = nullptr;
    IEggDataStore* data = nullptr;
    MoneyStoreObject* gold = nullptr;
    MoneyStoreObject* heart = nullptr;
    GameObject* heartRewardAddedEffect = nullptr;
    Hook<> playSoundRewardAddedHeart;

    void OnOpen() override;
    void UpdateView();
    void AddGold(int golds);
    void AddHeart(int hearts);

private:
    void SetupRow(ShopEgg::ItemView& row, IEggData* egg);
    Routine IeHideHeartEffect();
    Pooler _pooler;
    RoutineId _heartEffect = 0;
};

class RedDotEgg : public Component {
public:
    MoneyStoreObject* goldStore = nullptr;
    GameObject* dotView = nullptr;
    PetAreaViewInstance* petArea = nullptr;
    IEggDataStore* eggDataStore = nullptr;

    bool CanBuy();
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The egg on show comes and goes without a gold change.
    void Update() override { Refresh(); }

private:
    Subscription _subscription;
};

// The pointer at the egg shop's buy button, until the player has bought an egg there. It follows
// the gold while the shop is open, as the button's face does.
class TutorialClickToBuyEggView : public Component {
public:
    GameObject* tutView = nullptr;
    SavedDataBoolObject* passedTutorial = nullptr;
    IPetDataStore* petDataStore = nullptr;
    ButtonBuyView* buttonBuy = nullptr;

    void Refresh();
    void OnPassedTut();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription _subscription;
};

// The pointer at the button that opens the egg shop, while the red dot is on.
class TutorialClickToOpenShopBuyEggView : public Component {
public:
    GameObject* tutView = nullptr;
    SavedDataBoolObject* passedTutorial = nullptr;
    IPetDataStore* petDataStore = nullptr;
    RedDotEgg* redDotEggView = nullptr;
    MoneyStoreObject* gold = nullptr;

    void Refresh();
    void OnPassedTut();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // It follows the red dot, which a hatch turns on without a gold change.
    void Update() override { Refresh(); }

private:
    Subscription _subscription;
};

}  // namespace ly
