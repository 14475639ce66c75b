/*
 * Runs the avatar list in a scene with a scripted advert that ends at once, so a tap's whole
 * effect can be checked on the next line. The fixture offers three avatars, fox, owl and cat, of
 * which only fox is free and worn at the start. Tests tap items through Item and read the result
 * as a string of marks, one letter per avatar, next to counters for adverts, failures and profile
 * changes.
 */
#include "online/avatars/list_avatar_view.h"

#include <gtest/gtest.h>

#include "foundation/saved/saved_scene_fixture.h"

namespace ly {
namespace {

// An advert that ends the way the test says, at once.
struct ScriptedAdverts : IAdsManager {
    enum class Outcome { FailToOpen, WatchToEnd, CloseEarly } outcome = Outcome::WatchToEnd;
    int shown = 0;
    Event<> opened;
    void ShowReward(RewardCallbacks c) override {
        ++shown;
        // The item view sets only the success and failedToOpen callbacks; calling an empty
        // std::function would throw, so empty ones are skipped.
        auto run = [](const std::function<void()>& f) {
            if (f) f();
        };
        // An advert that never opened reports just that, with no open or close around it.
        if (outcome == Outcome::FailToOpen) return run(c.failedToOpen);
        run(c.open);
        // Success or cancel comes between open and close, and success only after a full watch.
        if (outcome == Outcome::WatchToEnd) run(c.success);
        if (outcome == Outcome::CloseEarly) run(c.cancel);
        run(c.close);
    }
    float GetBannerHeightInPixels() const override { return 0; }
    Event<>& OnRewardOpen() override { return opened; }
};

struct ListAvatarViewTest : ::testing::Test {
    SavedSceneFixture fixture;
    AvatarStore& store = AssetRegistry::Create<AvatarStore>("AvatarStore");
    LeaderboardManager& manager = AssetRegistry::Create<LeaderboardManager>("LeaderboardManager");
    Template& itemTemplate = AssetRegistry::Create<Template>("AvatarItem");
    ScriptedAdverts adverts;
    int failedToShow = 0;
    int profileChanges = 0;
    ListAvatarView* list = nullptr;

    ListAvatarViewTest() {
        store.dataStore.objTarget = &fixture.store;
        for (const char* id : {"fox", "owl", "cat"}) {
            auto& avatar = AssetRegistry::Create<AvatarObject>(id);
            avatar.preUnlock = std::string(id) == "fox";
            store.avatars.push_back(&avatar);
        }
        store.defaultAvatar = store.avatars[0];
        // Only the store learns of the worn avatar here. The profile holds no avatar id yet, which
        // is why the first tap on fox counts as a profile change.
        fixture.store.SetData<std::string>(AvatarStore::kCurrentAvatarIdKey, "fox");
        manager.CurrentPublicData.OnDataChanged.Subscribe([this] { ++profileChanges; });
        // Runs when the list's pool needs a new item, and wires up by hand what the editor would
        // set.
        itemTemplate.SetFactory([this] {
            auto item = GameObject::Create("AvatarItem");
            auto* view = item->AddComponent<AvatarItemView>();
            view->avatarStore = &store;
            view->leaderboardManager = &manager;
            view->adsManager = &adverts;
            view->groupCurrent = item->CreateChild("current");
            view->groupUnlocked = item->CreateChild("unlocked");
            view->groupLocked = item->CreateChild("locked");
            view->onFailedToShowReward.Bind([this] { ++failedToShow; });
            return item;
        });
        // The list is filled in before it joins the scene, because OnEnable uses avatarStore
        // straight away. Joining the scene enables it and draws the first items.
        auto detached = GameObject::Create("list");
        list = detached->AddComponent<ListAvatarView>();
        list->avatarStore = &store;
        list->itemView = &itemTemplate;
        fixture.host.ActiveScene().AddRoot(std::move(detached));
    }

    // Per item in order: C current, U unlocked, L locked.
    std::string Marks() {
        std::string marks;
        for (auto* item : list->Owner().GetComponentsInChildren<AvatarItemView>()) {
            bool c = item->groupCurrent->ActiveSelf(), u = item->groupUnlocked->ActiveSelf(),
                 l = item->groupLocked->ActiveSelf();
            // A letter needs exactly one group showing; two at once or none give '?', so
            // overlapping marks fail the comparison.
            marks += c && !u && !l ? 'C' : u && !c && !l ? 'U' : l && !c && !u ? 'L' : '?';
        }
        return marks;
    }
    AvatarItemView* Item(int index) {
        // Looked up afresh on each call, since a refresh may hand the pooled views to other
        // avatars. Indexes follow the store's order: 0 is fox, 1 owl, 2 cat.
        return list->Owner().GetComponentsInChildren<AvatarItemView>()[static_cast<std::size_t>(index)];
    }
};

TEST_F(ListAvatarViewTest, ItemsShowCurrentUnlockedAndLockedAndTappingAFreeOneWearsIt) {
    EXPECT_EQ(Marks(), "CLL");
    Item(0)->TriggerClick();
    EXPECT_EQ(Marks(), "CLL") << "tapping the current avatar stores it again and refreshes";
    EXPECT_EQ(profileChanges, 1) << "the profile gets the avatar id it did not hold yet";
    Item(0)->TriggerClick();
    EXPECT_EQ(profileChanges, 1) << "an unchanged profile raises nothing, so nothing is posted";
    EXPECT_EQ(adverts.shown, 0);
}

TEST_F(ListAvatarViewTest, ALockedAvatarIsUnlockedAndWornOnlyByAnAdvertWatchedToTheEnd) {
    adverts.outcome = ScriptedAdverts::Outcome::FailToOpen;
    Item(1)->TriggerClick();
    EXPECT_EQ(failedToShow, 1);
    // Closing early runs cancel, for which the item sets no callback, so neither an unlock nor a
    // failure follows.
    adverts.outcome = ScriptedAdverts::Outcome::CloseEarly;
    Item(1)->TriggerClick();
    EXPECT_EQ(Marks(), "CLL");
    EXPECT_FALSE(store.IsUnlocked(store.avatars[1]));

    adverts.outcome = ScriptedAdverts::Outcome::WatchToEnd;
    Item(1)->TriggerClick();
    // Fox stays unlocked but is no longer worn, owl is worn, cat is still locked.
    EXPECT_EQ(Marks(), "UCL");
    EXPECT_EQ(store.CurrentAvatarId(), "owl");
    EXPECT_EQ(manager.CurrentPublicData.AvatarId(), "owl");
    // Counts each request for an advert, including the one that failed to open.
    EXPECT_EQ(adverts.shown, 3);

    // Unlocked for good: wearing it again needs no advert.
    Item(0)->TriggerClick();
    Item(1)->TriggerClick();
    EXPECT_EQ(adverts.shown, 3);
    EXPECT_EQ(Marks(), "UCL");
}

}  // namespace
}  // namespace ly
