/*
 * Tests choosing and saving in ShopStore, picture lookup in ShopItem, and loading from JSON. The
 * fixture's storage is shared by the shops a test makes, so building a second shop with another
 * generation number shows what survives a restart. Two tests load content/skins.json by relative
 * path and so need the working directory that holds the content folder.
 */
#include "connect/skins/shop_store.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "connect/skins/skin_content.h"
#include "foundation/saved/fake_data_storage.h"
#include "platform/engine/asset.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/engine/sprite.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

// googletest builds a new fixture for each test, so saved values do not carry over from one test
// to the next.
class ShopStoreTest : public ::testing::Test {
protected:
    // A shop over `storage` with one skin per (id, preUnlocked); fresh assets stand for a restart.
    ShopStore& MakeShop(std::vector<std::pair<std::string, bool>> skins, int generation = 0) {
        // The suffix keeps the asset names of two generations apart, as in "fruits#0" and
        // "fruits#1".
        std::string suffix = "#" + std::to_string(generation);
        auto& shop = AssetRegistry::Create<ShopStore>("shop" + suffix);
        shop.dataStore = &storage;
        for (auto& [id, preUnlocked] : skins) {
            auto& item = AssetRegistry::Create<ShopItem>(id + suffix);
            // The plain id is needed here: it forms the saved key, which must be the same in both
            // generations.
            item.SetName(id);
            item.dataStore = &storage;
            item.preUnlocked = preUnlocked;
            shop.items.push_back(&item);
        }
        return shop;
    }
    // The value saved under `key`, or nothing when the key was never written.
    template <typename T>
    std::optional<T> Saved(const std::string& key) const {
        // Looks in the dictionary itself, because GetCheckedData would write its default and hide
        // a missing key.
        const SavedValue* value = storage.dict.Find(key);
        if (!value || !std::holds_alternative<T>(*value)) return std::nullopt;
        return std::get<T>(*value);
    }

    HeadlessHost host;
    FakeDataStorage storage;
};

TEST_F(ShopStoreTest, FirstStartUsesTheFirstUnlockedSkinAndSavesItsId) {
    auto& shop = MakeShop({{"fruits", false}, {"animals", true}, {"toys", false}});
    ASSERT_NE(shop.CurrentItem(), nullptr);
    EXPECT_EQ(shop.CurrentItem()->Id(), "animals");
    EXPECT_EQ(Saved<std::string>("UsingItemShop"), "animals");
    // fruits stands before animals, so the search for the first unlocked skin asked it and stored
    // its default. The two literals join into the key "UnlockedShopItemfruits".
    EXPECT_EQ(Saved<bool>("UnlockedShopItem"
                          "fruits"),
              false)
        << "the default is kept";
    EXPECT_TRUE(shop.IsUsing(*shop.GetItemById("animals")));
    EXPECT_FALSE(shop.IsUsing(*shop.GetItemById("fruits")));
}

TEST_F(ShopStoreTest, WithNothingUnlockedTheFirstSkinIsUsed) {
    auto& shop = MakeShop({{"fruits", false}, {"animals", false}});
    EXPECT_EQ(shop.CurrentItem()->Id(), "fruits");
    // Without items there is no fallback, and CurrentItem returns before it looks at the saved id.
    EXPECT_EQ(MakeShop({}, 1).CurrentItem(), nullptr);
}

TEST_F(ShopStoreTest, ASavedIdOfARemovedSkinFallsBackToTheDefault) {
    storage.SetData<std::string>("UsingItemShop", "retired");
    auto& shop = MakeShop({{"fruits", false}, {"animals", true}});
    EXPECT_EQ(shop.CurrentItem()->Id(), "animals");
    EXPECT_TRUE(shop.IsUsing(*shop.CurrentItem())) << "a chooser marks the skin the board shows";
    EXPECT_EQ(shop.GetItemById("retired"), nullptr);
}

TEST_F(ShopStoreTest, SelectSavesTheChoiceAndAlwaysRaisesTheChange) {
    auto& shop = MakeShop({{"fruits", true}, {"animals", false}});
    int changes = 0;
    std::string seen;
    shop.OnSkinChanged().Subscribe([&] {
        ++changes;
        // Read inside the listener, so a Select that raised the event before saving would yield
        // "fruits" and fail.
        seen = shop.CurrentItem()->Id();
    });
    shop.Select(*shop.GetItemById("animals"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(seen, "animals") << "the new skin is in place when the board hears of it";
    shop.Select(*shop.CurrentItem());
    EXPECT_EQ(changes, 2) << "selecting the skin in use still repaints";

    // fruits would be the default here, so getting animals proves the saved id was used.
    auto& restarted = MakeShop({{"fruits", true}, {"animals", false}}, 1);
    EXPECT_EQ(restarted.CurrentItem()->Id(), "animals");
}

TEST_F(ShopStoreTest, UnlockIsSavedPerSkinAndSurvivesARestart) {
    auto& shop = MakeShop({{"fruits", true}, {"animals", false}});
    ShopItem* animals = shop.GetItemById("animals");
    EXPECT_FALSE(animals->Unlocked());
    animals->Unlock();
    EXPECT_TRUE(animals->Unlocked());
    EXPECT_EQ(Saved<bool>("UnlockedShopItem"
                          "animals"),
              true);
    // preUnlocked is false again in the new asset, so the answer true must come from storage.
    EXPECT_TRUE(MakeShop({{"fruits", true}, {"animals", false}}, 1).GetItemById("animals")->Unlocked());
    EXPECT_TRUE(shop.GetItemById("fruits")->Unlocked());
}

TEST_F(ShopStoreTest, PicturesRepeatByIndexModTheirCount) {
    auto& item = AssetRegistry::Create<ShopItem>("ten");
    for (int i = 0; i < 10; ++i) item.textures.push_back(Sprite::Plain({float(i + 1), 1}));
    struct Case {
        int index, picture;
    };
    // Pairs of index and expected slot: 23 % 10 is 3, and -1 counts back from the end to 9.
    for (auto [index, picture] : {Case{3, 3}, Case{13, 3}, Case{23, 3}, Case{0, 0}, Case{9, 9}, Case{-1, 9}})
        EXPECT_EQ(item.GetTextureByIndex(index), item.textures[picture]) << "index " << index;
    EXPECT_EQ(item.TexturesCount(), 10);

    auto& empty = AssetRegistry::Create<ShopItem>("empty");
    LogCapture log;
    EXPECT_EQ(empty.GetTextureByIndex(4), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Skin Textures Is Empty"));
}

TEST_F(ShopStoreTest, LoadsTheShippedSkinsInOrderWithTheirPictures) {
    auto& shop = AssetRegistry::Create<ShopStore>("ShopStore");
    ASSERT_GE(LoadSkinsFile("content/skins.json", shop, storage), 2);
    ShopItem* first = shop.Items().front();
    EXPECT_EQ(first->dataStore, &storage);
    ASSERT_GT(first->TexturesCount(), 0);
    Sprite* picture = first->GetTextureByIndex(0);
    ASSERT_NE(picture, nullptr);
    // rfind with position 0 tests for a prefix; the leading "assets/" must be gone by now.
    EXPECT_EQ(picture->path.rfind("pictures/skins/", 0), 0u) << picture->path;
    EXPECT_EQ(picture->pixelSize, Vector2(64, 64)) << "the picture file was found";
    ASSERT_NE(first->Avatar(), nullptr);
    int unlocked = 0;
    for (auto* item : shop.Items()) {
        // Icons wrap by picture count, so a shorter skin would show one picture for two icons:
        // with 30 pictures, icons 0 and 30 look alike.
        EXPECT_EQ(item->TexturesCount(), first->TexturesCount()) << item->Id();
        unlocked += item->Unlocked();
    }
    EXPECT_GE(unlocked, 1) << "a fresh player owns a skin";
    // Nothing was chosen in this storage, so the skin in use has to be the default one.
    EXPECT_EQ(shop.CurrentItem(), shop.DefaultShopItem());
}

TEST_F(ShopStoreTest, TheFruitSkinShowsOnlyFruit) {
    // Botanical fruits that also read as fruit on a tile; a vegetable, a mushroom or a dish fails.
    const std::set<std::string> fruits = {
        "apple",        "green_apple", "golden_apple",    "pear",       "red_pear",     "tangerine",
        "lemon",        "lime",        "grapefruit",      "banana",     "green_banana", "grapes",
        "green_grapes", "melon",       "cantaloupe",      "watermelon", "strawberry",   "yellow_watermelon",
        "cherries",     "peach",       "golden_cherries", "plum",       "pineapple",    "mango",
        "green_mango",  "kiwi",        "golden_kiwi",     "coconut",    "blueberries",  "cranberries",
        "avocado",      "tomato",      "yellow_tomato",   "olive",      "black_olives", "chestnut"};
    auto& shop = AssetRegistry::Create<ShopStore>("ShopStore");
    LoadSkinsFile("content/skins.json", shop, storage);
    ShopItem* fruitSkin = nullptr;
    for (auto* item : shop.Items())
        if (item->Id() == "fruits") fruitSkin = item;
    ASSERT_NE(fruitSkin, nullptr);
    std::set<std::string> shown;
    for (int i = 0; i < fruitSkin->TexturesCount(); ++i) {
        std::string path = fruitSkin->GetTextureByIndex(i)->path;
        // "pictures/skins/toys/kite.png" is cut to "kite.png" and then to "kite".
        std::string name = path.substr(path.rfind('/') + 1);
        name = name.substr(0, name.rfind('.'));
        EXPECT_TRUE(fruits.count(name)) << name << " is not a fruit";
        EXPECT_TRUE(shown.insert(name).second) << name << " shown twice";
    }
}

TEST_F(ShopStoreTest, LoaderSkipsBrokenItemsAndKeepsTheStoreOnAnUnreadableFile) {
    auto& shop = AssetRegistry::Create<ShopStore>("ShopStore");
    LogCapture log;
    // Entry 0 is complete and entry 4 has just an id, which is enough. Entry 1 lacks the id, entry
    // 2 has text for a cost, and entry 3 is no object at all.
    Json doc = Json::parse(R"({"items": [
        {"id": "a", "cost": 250, "preUnlocked": true, "textures": ["assets/pictures/skins/toys/kite.png"]},
        {"cost": 5},
        {"id": "b", "cost": "cheap"},
        7,
        {"id": "c"}]})");
    EXPECT_EQ(LoadSkins(doc, shop, storage), 2);
    EXPECT_EQ(shop.Items()[0]->Id(), "a");
    EXPECT_EQ(shop.Items()[0]->Cost(), 250);
    EXPECT_EQ(shop.Items()[0]->textures[0]->path, "pictures/skins/toys/kite.png");
    // Entry 4 becomes item 1: skipped entries leave no gaps.
    EXPECT_EQ(shop.Items()[1]->Id(), "c");
    EXPECT_EQ(shop.Items()[1]->TexturesCount(), 0);
    EXPECT_TRUE(log.ContainsText("Skin 1 skipped"));
    EXPECT_TRUE(log.ContainsText("Skin 2 skipped"));
    EXPECT_TRUE(log.ContainsText("Skin 3 skipped"));

    EXPECT_EQ(LoadSkinsFile("content/no-such-skins.json", shop, storage), 0);
    EXPECT_TRUE(log.ContainsText("Cannot read the skins list"));
    // The failed load returned 0, yet the two items loaded before are still there.
    EXPECT_EQ(shop.Items().size(), 2u);
}

}  // namespace
}  // namespace ly
