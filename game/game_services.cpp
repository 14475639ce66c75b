/*
 * Builds the game's shared assets, wires them to each other by pointer and hands them out through
 * one process-wide struct. The save store comes first because the saved values, skins, analytics
 * and pets are all bound to it. The texts are loaded before the toasts and the notification
 * channel look theirs up. Services() dereferences a pointer set at the very end of
 * MakeGameServices, so it may be called only after that has returned, while Text() needs just the
 * loaded texts.
 */
#include "game/game_services.h"

#include <cmath>

#include "connect/skins/skin_content.h"
#include "shell/text/localized_texts.h"
#include "shell/text/text_format.h"

namespace ly::game {

namespace {

GameServices* g_services = nullptr;

// The key serves both as the asset's registry name and as the key in the store. The default's type
// is taken from the asset's own field and is not deduced from the argument, so a plain 0 converts
// to whatever number type the asset holds.
template <typename S>
S& Saved(IDataStorage& store, const std::string& key, decltype(S().defaultValue) defaultValue) {
    auto& saved = AssetRegistry::Create<S>(key);
    // This casts sideways from the storage interface to Object, so the store's class must derive
    // from both; otherwise the result is null.
    saved.sourceData.objTarget = dynamic_cast<Object*>(&store);
    saved.dataKey = key;
    saved.defaultValue = defaultValue;
    return saved;
}

// The level index (0-based) from which the pet yard opens.
constexpr int kPetYardLevelIndex = 5;

}  // namespace

// While the registry still holds "GameData", a later call returns the existing services and
// ignores its arguments, so another content folder or ads backend has no effect.
GameServices& MakeGameServices(const std::string& contentDir, IMobileAds* adsSdk, IAnalyticsSdk* analyticsSdk,
                               ILocalNotifications* notifications) {
    // Assets live for the process; tests clear the registry between games, and then we start over.
    if (g_services && AssetRegistry::Find<BinaryDataStorage>("GameData")) return *g_services;
    // The static keeps one address for the process, so g_services stays valid across rebuilds.
    // Assigning a fresh value also empties the board template lists, which makes StartGame build
    // them again.
    static GameServices services;
    services = GameServices{};
    services.contentDir = contentDir;

    auto& store = AssetRegistry::Create<BinaryDataStorage>("GameData");
    store.fileName = "linkyard.dat";
    services.store = &store;

    services.gold = &Saved<MoneyStoreObject>(store, "Gold", 0);
    services.goldInGame = &Saved<MoneyStoreObject>(store, "GoldInGame", 0);
    services.levelIndex = &Saved<SavedDataIntObject>(store, "LevelIndex", 0);
    // Level indexes start at 0, so -1 matches no level.
    services.doubledLevel = &Saved<SavedDataIntObject>(store, "DoubleGoldLevel", -1);
    services.requireLevelIndexToGetPet =
        &Saved<SavedDataIntObject>(store, "RequireLevelIndexToGetPet", kPetYardLevelIndex);
    // The finite check is needed for infinity, which would pass v >= 0. So 0 and 10 are accepted,
    // while -5, NaN and infinity are not.
    const auto amount = [](double v) { return std::isfinite(v) && v >= 0; };
    const auto index = [](std::int32_t v) { return v >= 0; };
    services.gold->acceptable = amount;
    services.goldInGame->acceptable = amount;
    services.levelIndex->acceptable = index;
    services.requireLevelIndexToGetPet->acceptable = index;
    services.heart = &Saved<MoneyStoreObject>(store, "Heart", 0);
    services.heart->acceptable = amount;
    services.turnOnRedLine = &Saved<SavedDataBoolObject>(store, "TurnOnRedLine", true);
    services.soundOn = &Saved<SavedDataBoolObject>(store, "SoundOn", true);
    services.musicOn = &Saved<SavedDataBoolObject>(store, "MusicOn", true);

    services.popupEvent = &AssetRegistry::Create<PopupEvent>("PopupEvent");
    services.dollarFlyUpController = &AssetRegistry::Create<DollarFlyUpController>("DollarFlyUpController");
    services.levelGeneratorInstance =
        &AssetRegistry::Create<LevelGeneratorInstance>("LevelGeneratorInstance");
    services.popSoundPlayerEvent = &AssetRegistry::Create<PopSoundPlayerEvent>("PopSoundPlayerEvent");
    // A second asset of the same type under its own name, so the two pop sounds are raised
    // separately.
    services.popSoundFadeInPlayerEvent =
        &AssetRegistry::Create<PopSoundPlayerEvent>("PopSoundFadeInPlayerEvent");

    services.soundManagerEvent = &AssetRegistry::Create<SoundManagerEvent>("SoundManagerEvent");

    services.shopStore = &AssetRegistry::Create<ShopStore>("ShopStore");
    LoadSkinsFile(services.ContentPath("skins.json"), *services.shopStore, store);
    LocalizedTexts::Load(services.ContentPath("texts"));
    services.toastEvent = &AssetRegistry::Create<ToastEvent>("ToastEvent");
    services.toastEvent->rewardNotReady = LocalizedTexts::Find("toast.reward_not_ready");
    services.toastEvent->noticeReset = LocalizedTexts::Find("toast.notice_reset");
    // The handlers run long after this function has returned, so they capture the pointer by
    // value. They also look up their text when the event fires, not here.
    ToastEvent* toasts = services.toastEvent;
    store.OnDamagedFileKept.Subscribe([toasts](const std::string& aside) {
        toasts->InvokeEventShowToast(FormatText(Text("toast.save_damaged"), {aside}));
    });
    store.OnSavingFails.Subscribe([toasts](const std::string& why) {
        toasts->InvokeEventShowToast(FormatText(Text("toast.save_fails"), {why}));
    });

    services.buttonZoom = &AssetRegistry::Create<ScaleAnimButtonTemplate>("ButtonZoom");
    services.buttonSound = &AssetRegistry::Create<PlaySoundButtonTemplate>("ButtonSound");
    SoundManagerEvent* sound = services.soundManagerEvent;
    AudioClip* click = AudioClip::Load("sounds/click.wav");
    services.buttonSound->playSoundEvent.Bind([sound, click] { sound->PlayEffect(click); });

    services.adsManager = &AssetRegistry::Create<AdsManager>("AdsManager");
    services.adsManager->sdk = adsSdk;
    // Adverts are on exactly when the host passed a backend, so the null sdk set above goes with
    // disabled adverts.
    services.adsManager->enableAds = adsSdk != nullptr;
    services.adsManager->androidBannerId = "linkyard-banner";
    services.adsManager->androidInterstitialId = "linkyard-interstitial";
    services.adsManager->androidRewardId = "linkyard-reward";
    services.adsController = &AssetRegistry::Create<AdsController>("AdsController");
    services.adsController->adsManager = services.adsManager;
    services.analytics = &AssetRegistry::Create<AnalyticController>("AnalyticController");
    services.analytics->sdk = analyticsSdk;
    services.analytics->dataStore.objTarget = &store;
    services.analytics->appVersionName = LINKYARD_VERSION;
    services.analyticsSdk = analyticsSdk;

    static PetContent petContent;
    // Cleared before loading, so a rebuild does not keep the pets of the run before.
    petContent = PetContent{};
    LoadPetContentFile(services.ContentPath("pets.json"), store, petContent);
    services.petContent = &petContent;
    services.notificationManager = &AssetRegistry::Create<NotificationManager>("NotificationManager");
    services.notificationManager->platform = notifications;
    services.notificationManager->androidChanelSetting.chanelName = Text("notify.channel");

    // Published last, so on a first build nothing above may reach the services through Services().
    g_services = &services;
    return services;
}

GameServices& Services() { return *g_services; }

std::string Text(const std::string& id) {
    TextLocalizeData* data = LocalizedTexts::Find(id);
    return data ? data->GetText() : id;
}

}  // namespace ly::game
