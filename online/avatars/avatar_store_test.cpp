/*
 * Checks the avatar store against a real saved store from the fixture: the random first choice,
 * the fallback to the default, and unlocks that persist. Each test fills the store through
 * MakeAvatars before using it, as the storage and the default are unset until then. The random
 * choice is tested over many seeds, the rest with fixed ids.
 */
#include "online/avatars/avatar_store.h"

#include <gtest/gtest.h>

#include <set>

#include "foundation/save/saved_collections.h"
#include "foundation/saved/saved_scene_fixture.h"
#include "platform/engine/random.h"

namespace ly {
namespace {

struct AvatarStoreTest : ::testing::Test {
    SavedSceneFixture fixture;
    AvatarStore& store = AssetRegistry::Create<AvatarStore>("AvatarStore");
    AvatarObject& silhouette = AssetRegistry::Create<AvatarObject>("silhouette");

    // Avatars named a, b, c...; the first `free` of them pre-unlocked.
    void MakeAvatars(int count, int free) {
        store.dataStore.objTarget = &fixture.store;
        // The default is kept out of the avatars list, so a fallback can't be mistaken for a match
        // found in the list.
        store.defaultAvatar = &silhouette;
        for (int i = 0; i < count; ++i) {
            auto& avatar = AssetRegistry::Create<AvatarObject>(std::string(1, static_cast<char>('a' + i)));
            avatar.preUnlock = i < free;
            store.avatars.push_back(&avatar);
        }
    }
};

TEST_F(AvatarStoreTest, ANewPlayerGetsOneOfTheFreeAvatarsAndKeepsIt) {
    MakeAvatars(6, 3);
    std::set<std::string> seen;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // Wiping the storage makes each seed a new player; otherwise the first saved id would be
        // returned for all 40.
        fixture.store.DeleteAllData();
        Random::Seed(seed);
        std::string first = store.CurrentAvatarId();
        seen.insert(first);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(store.CurrentAvatarId(), first) << "stored at the first read";
    }
    // Equality checks both sides: each free avatar turned up at least once, and none of the locked
    // d, e and f did.
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(AvatarStoreTest, WithNoFreeAvatarTheDefaultIsWornAndAlwaysUnlocked) {
    MakeAvatars(3, 0);
    // With no free avatar the id "silhouette" is used; it matches none of a, b and c, so the
    // lookup ends at the default.
    EXPECT_EQ(store.CurrentAvatar(), &silhouette);
    EXPECT_TRUE(store.IsUnlocked(&silhouette));
    EXPECT_TRUE(store.IsUnlocked(nullptr));
    EXPECT_FALSE(store.IsUnlocked(store.avatars[0]));
}

TEST_F(AvatarStoreTest, UnlocksAreKeptInTheSavedSetAndAnUnknownIdShowsTheDefault) {
    MakeAvatars(3, 1);
    // Index 2 is "c"; only "a" is free here.
    AvatarObject* locked = store.avatars[2];
    EXPECT_TRUE(store.Unlock(locked));
    EXPECT_FALSE(store.Unlock(locked)) << "already there";
    EXPECT_TRUE(store.IsUnlocked(locked));
    EXPECT_EQ(store.UnlockedAvatarId(), std::vector<std::string>{"c"});
    auto saved = fixture.store.GetData(AvatarStore::kUnlockedAvatarIdKey, SavedSet<std::string>::New());
    EXPECT_TRUE(saved.Contains("c"));

    int changes = 0;
    store.OnAvatarChanged.Subscribe([&] { ++changes; });
    store.SetCurrentAvatar(locked);
    EXPECT_EQ(fixture.store.GetData<std::string>(AvatarStore::kCurrentAvatarIdKey, ""), "c");
    EXPECT_EQ(changes, 1);

    fixture.store.SetData<std::string>(AvatarStore::kCurrentAvatarIdKey, "gone");
    EXPECT_EQ(store.CurrentAvatar(), &silhouette);
    EXPECT_EQ(store.GetAvatar("b"), store.avatars[1]);
}

}  // namespace
}  // namespace ly
