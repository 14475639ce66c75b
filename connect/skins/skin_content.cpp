/*
 * Builds skins from a parsed list: LoadSkinsFile reads and parses, LoadSkins empties the store and
 * walks the entries, and BuildItem makes one asset per entry. An exception from a bad entry is
 * caught in LoadSkins, so it costs that one item and not the rest.
 */
#include "connect/skins/skin_content.h"

#include <fstream>
#include <stdexcept>

#include "platform/engine/log.h"

namespace ly {
namespace {

constexpr const char* kAssetsFolder = "assets/";

Sprite* LoadPicture(const std::string& path) {
    if (path.empty()) return nullptr;
    // "assets/pictures/a.png" becomes "pictures/a.png"; a path without the prefix is passed on
    // unchanged.
    bool underAssets = path.rfind(kAssetsFolder, 0) == 0;
    return Sprite::Load(underAssets ? path.substr(std::char_traits<char>::length(kAssetsFolder)) : path);
}

ShopItem& BuildItem(const Json& entry, const std::string& id, IDataStorage& dataStore) {
    auto& item = AssetRegistry::Create<ShopItem>("ShopItem:" + id);
    item.SetName(id);  // the id is the asset's name, as the saved keys use it
    item.dataStore = &dataStore;
    item.avatar = LoadPicture(entry.value("avatar", std::string()));
    // value() falls back when the key is absent but throws when the type is wrong, as for a cost
    // of "cheap".
    item.cost = entry.value("cost", 0.0);
    item.preUnlocked = entry.value("preUnlocked", false);
    item.textures.clear();
    for (const auto& texture : entry.value("textures", Json::array()))
        if (texture.is_string()) item.textures.push_back(LoadPicture(texture.get<std::string>()));
    return item;
}

}  // namespace

int LoadSkins(const Json& document, ShopStore& store, IDataStorage& dataStore) {
    store.dataStore = &dataStore;
    store.items.clear();
    const Json entries = document.is_object() ? document.value("items", Json::array()) : Json::array();
    int index = 0;
    for (const auto& entry : entries) {
        // Skipped entries count too, so the number is the position in the list, from 0.
        std::string where = "Skin " + std::to_string(index++);
        try {
            std::string id = entry.value("id", std::string());
            if (id.empty()) throw std::invalid_argument("no id");
            store.items.push_back(&BuildItem(entry, id, dataStore));
        } catch (const std::exception& e) {
            Log::Error(where + " skipped: " + e.what(), &store);
        }
    }
    return static_cast<int>(store.items.size());
}

int LoadSkinsFile(const std::string& path, ShopStore& store, IDataStorage& dataStore) {
    std::ifstream in(path);
    // With exceptions off, malformed text gives a discarded value; returning before LoadSkins
    // keeps the old items.
    Json document = Json::parse(in, nullptr, false);
    if (!in.is_open() || document.is_discarded()) {
        Log::Error("Cannot read the skins list " + path, &store);
        return 0;
    }
    return LoadSkins(document, store, dataStore);
}

}  // namespace ly
