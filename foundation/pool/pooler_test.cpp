/*
 * Checks the view pool in a headless scene: which copy a request yields, where it is placed, and
 * what happens to copies that are inactive, destroyed or of another type. Every test starts with
 * an empty pool, two root objects that serve as parents, and one template whose copies carry a
 * counting view. Copies are compared by address, so the order of the requests matters.
 */
#include "foundation/pool/pooler.h"

#include <gtest/gtest.h>

#include "platform/engine/asset.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/prefab.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

// A pooled view that counts what the pool asks of it.
struct FlyingGold : ObjPooler {
    int inactiveCalls = 0;
    void Inactive() override {
        ++inactiveCalls;
        // The base version must still run: it is what makes the copy eligible for reuse.
        ObjPooler::Inactive();
    }
};

// Added to no template here, so a request for it fails in the cast inside Pooler::GetObj.
struct OtherView : ObjPooler {};

class PoolerTest : public ::testing::Test {
protected:
    static Template& MakeTemplate(const std::string& assetName, const std::string& objectName) {
        auto& tpl = AssetRegistry::Create<Template>(assetName, [] {
            auto root = GameObject::Create();
            root->AddComponent<FlyingGold>();
            return root;
        });
        // The object name is set apart from the asset name, so two templates can share one.
        tpl.SetName(objectName);
        return tpl;
    }

    // Must stay first: members are initialised in declaration order, and the roots below are
    // created in its scene.
    HeadlessHost host;
    GameObject* canvas = host.ActiveScene().CreateRoot("canvas");
    GameObject* list = host.ActiveScene().CreateRoot("list");
    Template& gold = MakeTemplate("gold", "FlyGold");
    Pooler pooler;
};

TEST_F(PoolerTest, HandsOutFreshCopiesUntilOneIsMadeInactiveThenReusesIt) {
    auto* a = pooler.GetObj<FlyingGold>(&gold, canvas);
    auto* b = pooler.GetObj<FlyingGold>(&gold, canvas);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b) << "a fresh copy is not handed out twice";
    EXPECT_EQ(a->PoolerStatus(), ObjPoolerStatus::DontKnow);
    EXPECT_EQ(a->Owner().Name(), "FlyGold(Clone)");
    EXPECT_EQ(a->Owner().Parent(), canvas);

    a->Active();
    EXPECT_EQ(a->PoolerStatus(), ObjPoolerStatus::Active);
    a->Inactive();
    EXPECT_FALSE(a->Owner().ActiveSelf());

    auto* again = pooler.GetObj<FlyingGold>(&gold, list);
    EXPECT_EQ(again, a);
    EXPECT_EQ(a->Owner().Parent(), list) << "a reused copy moves under the new parent";
    EXPECT_FALSE(a->Owner().ActiveSelf()) << "the view's own set-up activates it";
    a->Active();
    EXPECT_TRUE(a->Owner().ActiveInHierarchy());
    // One copy stays under canvas and one moved to list, 1 + 1 = 2, so the third request made no
    // new copy.
    EXPECT_EQ(canvas->ChildCount() + list->ChildCount(), 2u);
}

TEST_F(PoolerTest, InactiveAllResetsEveryCopyNotYetInactiveAndTheOldestComesBackFirst) {
    auto* first = pooler.GetObj<FlyingGold>(&gold, canvas);  // stays DontKnow
    auto* second = pooler.GetObj<FlyingGold>(&gold, canvas);
    auto* third = pooler.GetObj<FlyingGold>(&gold, canvas);
    second->Active();
    third->Active();
    third->Inactive();
    EXPECT_EQ(pooler.GetPooler(gold).ListActive(), std::vector<IObjPooler*>{second});

    pooler.InActiveAll();
    // A copy still in status DontKnow is reset too, although ListActive did not report it.
    EXPECT_EQ(first->inactiveCalls, 1);
    EXPECT_EQ(second->inactiveCalls, 1);
    EXPECT_EQ(third->inactiveCalls, 1) << "an inactive copy is left alone";
    EXPECT_TRUE(pooler.GetPooler(gold).ListActive().empty());
    // All three are inactive by now, and the copy made first is found first.
    EXPECT_EQ(pooler.GetObj<FlyingGold>(&gold, canvas), first);
}

TEST_F(PoolerTest, TemplatesAreToldApartByInstanceIdNotByName) {
    Template& lookalike = MakeTemplate("gold-2", "FlyGold");
    auto* a = pooler.GetObj<FlyingGold>(&gold, canvas);
    // Inactive, so it would be handed out below if the two templates shared a store.
    a->Inactive();
    auto* b = pooler.GetObj<FlyingGold>(&lookalike, canvas);
    EXPECT_NE(a, b);
    EXPECT_EQ(&pooler.GetPooler(gold), &pooler.GetPooler(gold.GetInstanceID()));
    EXPECT_NE(&pooler.GetPooler(gold), &pooler.GetPooler(lookalike));
}

TEST_F(PoolerTest, MissingTemplatesAndCopiesOfTheWrongKindYieldNone) {
    LogCapture log;
    EXPECT_EQ(pooler.GetObj<FlyingGold>(nullptr, canvas), nullptr);

    auto& plain = AssetRegistry::Create<Template>("plain", [] { return GameObject::Create(); });
    EXPECT_EQ(pooler.GetObj<FlyingGold>(&plain, canvas), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The template 'plain' has no pooled view"));
    EXPECT_EQ(canvas->ChildCount(), 0u) << "the useless copy is not left in the scene";

    // Here the copy does have a pooled view; only the cast to the requested type yields null.
    EXPECT_EQ(pooler.GetObj<OtherView>(&gold, canvas), nullptr);
}

TEST_F(PoolerTest, CopiesDestroyedWithTheirSceneAreForgotten) {
    auto* a = pooler.GetObj<FlyingGold>(&gold, canvas);
    auto* b = pooler.GetObj<FlyingGold>(&gold, list);
    a->Inactive();
    b->Active();
    // This destroys the copy under canvas as well, so `a` must not be dereferenced from here on.
    DestroyImmediate(canvas);

    EXPECT_EQ(pooler.GetPooler(gold).ListActive(), std::vector<IObjPooler*>{b});
    pooler.InActiveAll();
    auto* fresh = pooler.GetObj<FlyingGold>(&gold, list);
    EXPECT_EQ(fresh, b) << "the surviving inactive copy, not the destroyed one";
}

}  // namespace
}  // namespace ly
