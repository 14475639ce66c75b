/*
 * Builds the score table's configuration from three JSON content files and keeps it in one shared
 * object. MakeOnlineContent fills that object and the registry assets it points to. Online() hands
 * out the same object, and ShownCountry reads its country map. Until MakeOnlineContent has run,
 * the pointers are null and the map is empty, so a country name comes back unchanged.
 */
#include "game/online_content.h"

#include "game/content_json.h"
#include "game/game_services.h"
#include "platform/json.h"

namespace ly::game {

namespace {

OnlineContent g_online;

void LoadAvatars(AvatarStore& store) {
    const Json document = ReadContent("avatars.json");
    // An entry without an id yields null before anything is created, so callers must test the
    // result.
    auto make = [](const Json& entry) -> AvatarObject* {
        std::string id = entry.value("id", std::string());
        if (id.empty()) return nullptr;
        auto& avatar = AssetRegistry::Create<AvatarObject>(id);
        avatar.preUnlock = entry.value("preUnlock", false);
        avatar.texture2D = Sprite::Load(entry.value("picture", std::string()));
        return &avatar;
    };
    // The default avatar is held apart: it is not added to the avatars list here.
    store.defaultAvatar = make(document.value("default", Json::object()));
    for (const Json& entry : document.value("avatars", Json::array()))
        if (AvatarObject* avatar = make(entry)) store.avatars.push_back(avatar);
    // Without a usable default entry the first listed avatar stands in; with an empty list as
    // well, defaultAvatar stays null.
    if (!store.defaultAvatar && !store.avatars.empty()) store.defaultAvatar = store.avatars.front();
}

}  // namespace

std::string JoinUrl(const std::string& base, const std::string& path) {
    std::string left = base;
    while (!left.empty() && left.back() == '/') left.pop_back();
    return path.empty() || path.front() == '/' ? left + path : left + "/" + path;
}

// Once built, the content is returned as it is and serverOverride is ignored; it counts again only
// after the registry was cleared.
OnlineContent& MakeOnlineContent(const std::string& serverOverride) {
    // Assets live for the process; tests clear the registry between games, and then we start over.
    if (g_online.leaderboardManager && AssetRegistry::Find<LeaderboardManager>("LeaderboardManager"))
        return g_online;
    GameServices& services = Services();
    const Json document = ReadContent("online.json");
    const Json paths = document.value("paths", Json::object());
    const Json table = document.value("table", Json::object());
    // Starting from a fresh value drops the country codes and asset pointers of an earlier build.
    g_online = OnlineContent{};
    g_online.server = serverOverride.empty() ? document.value("server", std::string()) : serverOverride;
    // Reads g_online.server when called, so the server must be set first. A key missing from
    // "paths" yields the bare server URL.
    auto url = [&](const char* key) { return JoinUrl(g_online.server, paths.value(key, std::string())); };

    auto& manager = AssetRegistry::Create<LeaderboardManager>("LeaderboardManager");
    manager.urlLogin = url("login");
    manager.urlUpdateUser = url("updateUser");
    manager.urlGetTop = url("getTop");
    manager.appName = document.value("appName", std::string("linkyard"));
    manager.timeOut = document.value("timeOutSeconds", 10);
    g_online.leaderboardManager = &manager;

    auto& finder = AssetRegistry::Create<LocationFinder>("LocationFinder");
    finder.urlGet = url("country");
    finder.timeOut = document.value("countryTimeOutSeconds", 5);
    g_online.locationFinder = &finder;

    auto& avatars = AssetRegistry::Create<AvatarStore>("AvatarStore");
    avatars.dataStore.objTarget = services.store;
    LoadAvatars(avatars);
    g_online.avatarStore = &avatars;
    g_online.heart = services.heart;

    g_online.postScoreEverySeconds = document.value("postScoreEverySeconds", 60.f);
    g_online.recordCount = table.value("recordCount", 50);
    g_online.minRank = table.value("minRank", 1);
    g_online.maxRank = table.value("maxRank", 50);
    g_online.nameCharacterCount = document.value("nameCharacterCount", 16);
    g_online.nameCharacterLimit = document.value("nameCharacterLimit", 16);
    // Kept in a local because items() only refers to the object it walks.
    const Json countries = ReadContent("countries.json").value("codes", Json::object());
    for (const auto& [name, code] : countries.items())
        if (code.is_string()) g_online.countryCodes[name] = code.get<std::string>();
    return g_online;
}

OnlineContent& Online() { return g_online; }

std::string ShownCountry(const std::string& englishName) {
    auto code = g_online.countryCodes.find(englishName);
    return code == g_online.countryCodes.end() ? englishName : Text("country." + code->second);
}

}  // namespace ly::game
