#pragma once
// The pet yard: opens once the player reaches its level, gives the free first egg, keeps one owned
// egg on show, turns a hatched egg into a pet of its rarity, keeps one pet view per living pet,
// routes hearts and gold drops (every so often a bigger bonus drop), and schedules the egg-ready
// notice while the app is in the background.

#include <vector>

#include "ads_analytics/banner_size_view.h"
#include "connect/effects/text_fly_up.h"
#include "foundation/saved/saved_data_objects.h"
#include "pets/behaviour/gold_generator.h"
#include "pets/eggs/egg_view.h"
#include "pets/kinds/pet_upgrade_data.h"
#include "pets/yard/i_pet_area_view.h"
#include "pets/yard/yard_parts.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/transform.h"
#include "rewards/reminders/notification_manager.h"

namespace ly {

class IPetView;

class PetAreaView : public Component, public IPetAreaView {
public:
    static constexpr int MinCountGoldGenerateToHaveBonus = 6;
    static constexpr double kFirstEggSkipSeconds = 172800;  // two days

    // Editor-set.
    PetAreaViewInstance* instanceObject = nullptr;
    SavedDataBoolObject* ownedFirstEgg = nullptr;
    PetDataStore* petDataStore = nullptr;
    InterfaceObject<IEggDataStore> eggDataStore;
    SavedDataIntObject* levelIndex = nullptr;
    SavedDataIntObject* requireLevelIndex = nullptr;
    Camera* cam = nullptr;
    GameObject* eggArea = nullptr;
    TimeView* timeView = nullptr;
    GameObject* petStore = nullptr;
    GameObject* eggStore = nullptr;
    SpriteRenderer* floorView = nullptr;
    BannerSizeView* bannerSizeView = nullptr;
    Transform* minPetAnchor = nullptr;
    float camPaddingWidth = 0.5f;
    GoldGenerator* heartGenerator = nullptr;
    GoldGenerator* goldGenerator = nullptr;
    GoldGenerator* bigGoldBonusGenerator = nullptr;
    ButtonBuyEgg* buttonBuyEgg = nullptr;
    ParticleSwapView* particleSwapView = nullptr;
    TextFlyUpGenerator* textFlyUpGenerator = nullptr;
    InterfaceObject<INotificationManager> notificationManager;
    const CustomNotificationSetting* notificationSetting = nullptr;
    SavedDataBoolObject* flagCanRequestNotification = nullptr;
    float timeLengthToGenerateBonusGold = 60;

    void GenerateHeart(double gold, Vector3 position) override;
    void GenerateGold(double gold, Vector3 position) override;
    void SkipTime(double seconds, const std::string& text) override;
    const std::vector<IPetView*>& ListGeneratedPet() const override { return _listGeneratedPet; }
    IEggData* CurrentEggData() const override { return _currentEggData; }

    // Whether the opening wait is over (the yard shows its eggs and pets).
    bool IsOpen() const { return _open; }
    Vector3 CamMax() const;
    Vector3 CamMin() const;
    Vector3 RandomPetPosition() const;
    void GeneratePets();
    void GenerateEggs();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    Routine IeOpen();
    Routine IeUpdateTime();
    void FitCamera();
    void OnUserBoughtEgg();
    void GenerateEgg(IEggData* egg);
    void OnEggGenerated();
    void OnEggOpened(IEggData* egg);
    PetUpgradeData* GetNewPetFromEgg(const IEggData& egg) const;
    void GeneratePet(PetUpgradeData* kind, std::shared_ptr<PetAliveData> record);
    void GenerateAdsGold(double amount, Vector3 position);
    void ShowBuyEggButton(bool shown);
    float MaxPetX() const;
    Vector3 InView(Vector3 position) const;

    IEggData* _currentEggData = nullptr;
    std::vector<IPetView*> _listGeneratedPet;
    std::vector<Subscription> _subscriptions;
    bool _open = false;
    double _lastTimeGenerateBonusGold = 0;
    int _generatedCount = 0;
};

}  // namespace ly
