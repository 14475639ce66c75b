#pragma once
// The configuration assets the game's scenes share: the save store, the saved values, the shared
// events and registries. Made once per process, before the first scene; they outlive every scene.

#include <string>
#include <vector>

#include "ads_analytics/ads_controller.h"
#include "ads_analytics/ads_manager.h"
#include "ads_analytics/analytic_controller.h"
#include "connect/levels/level_generator_instance.h"
#include "connect/skins/shop_store.h"
#include "foundation/money/dollar_fly_up_controller.h"
#include "foundation/popup/popup_event.h"
#include "foundation/save/binary_data_storage.h"
#include "foundation/saved/money_store_object.h"
#include "foundation/saved/saved_data_objects.h"
#include "game/pet_content.h"
#include "platform/engine/prefab.h"
#include "rewards/reminders/notification_manager.h"
#include "platform/share_sheet.h"
#include "shell/sound/pop_sound_player.h"
#include "shell/sound/sound_manager_event.h"
#include "shell/toast/toast_event.h"
#include "shell/ui/button_templates.h"

namespace ly::game {

struct GameServices {
    std::string contentDir;
    BinaryDataStorage* store = nullptr;

    MoneyStoreObject* gold = nullptr;
    MoneyStoreObject* goldInGame = nullptr;
    // The player's hearts: the pets' earnings and the score on the score server.
    MoneyStoreObject* heart = nullptr;
    SavedDataIntObject* levelIndex = nullptr;
    SavedDataIntObject* doubledLevel = nullptr;
    SavedDataIntObject* requireLevelIndexToGetPet = nullptr;
    SavedDataBoolObject* turnOnRedLine = nullptr;
    SavedDataBoolObject* soundOn = nullptr;
    SavedDataBoolObject* musicOn = nullptr;

    PopupEvent* popupEvent = nullptr;
    DollarFlyUpController* dollarFlyUpController = nullptr;
    LevelGeneratorInstance* levelGeneratorInstance = nullptr;
    ShopStore* shopStore = nullptr;
    PopSoundPlayerEvent* popSoundPlayerEvent = nullptr;
    PopSoundPlayerEvent* popSoundFadeInPlayerEvent = nullptr;
    SoundManagerEvent* soundManagerEvent = nullptr;
    ToastEvent* toastEvent = nullptr;
    // The press effect every button of the game carries.
    ScaleAnimButtonTemplate* buttonZoom = nullptr;
    PlaySoundButtonTemplate* buttonSound = nullptr;
    AdsManager* adsManager = nullptr;
    AdsController* adsController = nullptr;
    AnalyticController* analytics = nullptr;
    IAnalyticsSdk* analyticsSdk = nullptr;
    IShareSheet* shareSheet = nullptr;

    // The yard's eggs, pets, foods and settings (content/pets.json).
    PetContent* petContent = nullptr;
    NotificationManager* notificationManager = nullptr;

    std::vector<const Template*> boardsLevelUp;
    std::vector<const Template*> boardsLoop;

    // A path under the content folder.
    std::string ContentPath(const std::string& relative) const { return contentDir + "/" + relative; }
};

// Makes the shared assets (once) and returns them.
GameServices& MakeGameServices(const std::string& contentDir, IMobileAds* adsSdk, IAnalyticsSdk* analyticsSdk,
                               ILocalNotifications* notifications = nullptr);
GameServices& Services();

// The player-facing text of an id in the device's language; the id itself when content lacks it.
std::string Text(const std::string& id);

}  // namespace ly::game
