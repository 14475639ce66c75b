/*
 * Builds the complete yard that the tests act on. The constructor ties the saved values to one
 * store and prepares templates; tests then add eggs and kinds and change saved values, and
 * StartYard wires everything into a scene and steps past the opening delay. Eggs and kinds belong
 * in the stores before StartYard, because the yard subscribes to the listed ones when it is
 * enabled.
 */
#pragma once
// For tests of the yard's components: a headless scene with a yard (camera, egg place, pet line,
// drop makers) over the kinds, eggs and foods of PetsModelFixture, with plain templates for the
// egg, the pets and the drops.

#include "foundation/popup/popup_manager.h"
#include "foundation/saved/saved_data_objects.h"
#include "pets/behaviour/pet_view.h"
#include "pets/pets_model_fixture.h"
#include "pets/yard/pet_area_view.h"
#include "platform/headless/fake_local_notifications.h"
#include "platform/headless/headless_host.h"

namespace ly {

class YardSceneFixture : public PetsModelFixture {
protected:
    YardSceneFixture() {
        for (auto* saved : {&ownedFirstEgg, &canRequest}) saved->sourceData.objTarget = &store;
        ownedFirstEgg.dataKey = "OwnedFirstEgg";
        canRequest.dataKey = "CanRequestNotification";
        for (auto* saved : {&levelIndex, &requireLevel}) saved->sourceData.objTarget = &store;
        levelIndex.dataKey = "LevelIndex";
        requireLevel.dataKey = "RequireLevelIndexToGetPet";
        // As a default it applies without any saved requirement, so a test need only set the
        // player's level.
        requireLevel.defaultValue = 5;
        for (auto* money : {&gold, &hearts}) money->sourceData.objTarget = &store;
        gold.dataKey = "Gold";
        hearts.dataKey = "Heart";
        manager.platform = &notices;
        eggNotice.pushId = 100;
        eggNotice.pushSettings = {{SystemLanguage::English, {{"Your egg is ready!", "Come and see"}}}};
        eggTemplate.SetFactory([] {
            auto root = GameObject::Create("Egg");
            root->AddComponent<EggView>()->picture = root->AddComponent<SpriteRenderer>();
            return root;
        });
        // Captures the fixture because the wish bubble, on a child object of the pet, needs the
        // fixture's food list.
        petTemplate.SetFactory([this] {
            auto root = GameObject::Create("Pet");
            auto* view = root->AddComponent<PetView>();
            view->picture = root->AddComponent<SpriteRenderer>();
            view->idleTime = 1;
            GameObject* bubble = root->CreateChild("Bubble");
            bubble->AddComponent<WishBubbleView>()->foodsStore = &foodStore;
            return root;
        });
        // Hearts are credited to one money store, plain gold and bonus drops to the other, so a
        // test can tell from the balances which drop paid out.
        heartDrop.SetFactory([this] { return Drop<GoldDropView>(&hearts); });
        goldDrop.SetFactory([this] { return Drop<GoldDropView>(&gold); });
        bonusDrop.SetFactory([this] { return Drop<AdsBonusGoldView>(&gold); });
    }
    // Builds a drop of the given view type, bound to the money store it credits. The caller owns
    // the returned object.
    template <typename D>
    std::unique_ptr<GameObject> Drop(MoneyStoreObject* money) {
        auto root = GameObject::Create("Drop");
        auto* drop = root->AddComponent<D>();
        drop->moneyStoreObject = money;
        drop->picture = root->AddComponent<SpriteRenderer>();
        return root;
    }

    EggData& AddEgg(const std::string& id, float hatchSeconds, PetStar star = PetStar::Common) {
        EggData& egg = MakeEgg(id, hatchSeconds, star);
        egg.eggView = &eggTemplate;
        // The order of calls counts: the yard gives away the first egg in this list and shows the
        // first owned one it finds.
        eggStore.data.push_back(&egg);
        return egg;
    }
    PetUpgradeData& AddKind(const std::string& id, PetStar star = PetStar::Common, float speed = 1,
                            double drop = 10) {
        PetUpgradeData& kind = MakeKind(id, star, speed, drop);
        kind.pet = &petTemplate;
        // Order matters here as well: between kinds of equal rarity and equal count, the one added
        // first hatches.
        petStore.data.push_back(&kind);
        return kind;
    }

    // The yard on the scene, open at once unless the level is below the yard's.
    PetAreaView& StartYard() {
        // The object tree is built and wired outside the scene and joins it only at AddRoot, since
        // the yard's OnEnable reads these fields.
        auto root = GameObject::Create("Yard");
        auto* area = root->AddComponent<PetAreaView>();
        GameObject* cam = root->CreateChild("Camera");
        cam->GetTransform().SetLocalPosition({0, 0, -10});
        area->cam = cam->AddComponent<Camera>();
        area->floorView = root->CreateChild("Floor")->AddComponent<SpriteRenderer>();
        // The camera takes its size from the floor's width, so the floor needs a sprite with a
        // real size.
        area->floorView->sprite = Sprite::Plain({540, 960});
        area->eggArea = root->CreateChild("EggArea");
        area->eggStore = area->eggArea->CreateChild("EggStore");
        area->petStore = root->CreateChild("PetStore");
        area->buttonBuyEgg = root->CreateChild("BuyEgg")->AddComponent<ButtonBuyEgg>();
        area->heartGenerator = root->CreateChild("Hearts")->AddComponent<GoldGenerator>();
        area->heartGenerator->template_ = &heartDrop;
        area->goldGenerator = root->CreateChild("Gold")->AddComponent<GoldGenerator>();
        area->goldGenerator->template_ = &goldDrop;
        area->bigGoldBonusGenerator = root->CreateChild("Bonus")->AddComponent<GoldGenerator>();
        area->bigGoldBonusGenerator->template_ = &bonusDrop;
        area->instanceObject = &instance;
        area->ownedFirstEgg = &ownedFirstEgg;
        area->petDataStore = &petStore;
        area->eggDataStore.objTarget = &eggStore;
        area->levelIndex = &levelIndex;
        area->requireLevelIndex = &requireLevel;
        area->notificationManager.objTarget = &manager;
        area->notificationSetting = &eggNotice;
        area->flagCanRequestNotification = &canRequest;
        area->timeLengthToGenerateBonusGold = 60;
        // Kept as a plain pointer for the tests; the scene owns the yard once the root is moved
        // into it.
        yard = area;
        host.ActiveScene().AddRoot(std::move(root));
        // The yard waits one second before it looks at the level; 1.1 seconds carry it past that
        // point.
        host.StepSeconds(1.1);
        return *area;
    }
    // Gives the concrete views, in the order they were created, so that tests can reach members
    // beyond IPetView. The list is a copy and does not follow later changes.
    std::vector<PetView*> Views() {
        std::vector<PetView*> views;
        for (IPetView* view : yard->ListGeneratedPet())
            views.push_back(dynamic_cast<PetView*>(&view->Self()));
        return views;
    }

    SavedDataBoolObject ownedFirstEgg, canRequest;
    SavedDataIntObject levelIndex, requireLevel;
    MoneyStoreObject gold, hearts;
    // The data list of eggs, not to be confused with the yard's own eggStore, which is the place
    // where an egg is put; petStore is doubled in the same way.
    EggDataStore eggStore;
    PetDataStore petStore;
    FoodDataStore foodStore;
    PetAreaViewInstance instance;
    FakeLocalNotifications notices;
    NotificationManager manager;
    CustomNotificationSetting eggNotice;
    Template eggTemplate, petTemplate, heartDrop, goldDrop, bonusDrop;
    PopupEvent popupEvent;
    // Declared after the stores, templates and notices, so it is destroyed before them: members go
    // in reverse order, and the scene's objects hold pointers to those above.
    HeadlessHost host;
    PetAreaView* yard = nullptr;
};

}  // namespace ly
