#pragma once
// Turns the skins list of the content folder (skins.json) into ShopItem assets and fills a
// ShopStore with them in list order. Picture paths in the list start at the repository root
// ("assets/pictures/..."); sprites are named relative to the assets folder.
//
//     ShopStore& shop = AssetRegistry::Create<ShopStore>("ShopStore");
//     LoadSkinsFile("content/skins.json", shop, userStore);

#include <string>

#include "connect/skins/shop_store.h"
#include "platform/json.h"

namespace ly {

// Replaces the store's items by the document's; an item without an id is skipped with an error
// line. Every item and the store save into `dataStore`. Returns how many items were loaded.
int LoadSkins(const Json& document, ShopStore& store, IDataStorage& dataStore);
// The same from a file; a missing or malformed file logs an error and leaves the store as it was.
int LoadSkinsFile(const std::string& path, ShopStore& store, IDataStorage& dataStore);

}  // namespace ly
