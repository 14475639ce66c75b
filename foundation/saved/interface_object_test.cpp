/*
 * Checks how an InterfaceObject turns its objTarget into the IDataStorage it provides, and what is
 * logged when it can't. Each test points the shared ref at assets, components or scene objects and
 * reads Value() again, with the captured log showing whether the read was silent.
 */
#include "platform/engine/interface_object.h"

#include <gtest/gtest.h>

#include "foundation/saved/fake_data_storage.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

// A scene component that is a store, as a scene-held provider would be.
struct SceneStore : Component, IDataStorage {
    // The bodies do nothing because the tests compare only the address of the provider found.
    void SaveData(bool) override {}
    void LoadData() override {}
    void DeleteAllData() override {}
    void DeleteData(const std::string&) override {}
    SavedValue GetValue(const std::string&, SavedValue defaultValue) override { return defaultValue; }
    void SetValue(const std::string&, SavedValue) override {}
};
struct Decoration : Component {};

class InterfaceObjectTest : public ::testing::Test {
protected:
    HeadlessHost host;
    InterfaceObject<IDataStorage> ref;
    LogCapture log;
};

TEST_F(InterfaceObjectTest, FindsTheProviderAmongAssetsComponentsAndSceneObjects) {
    auto& asset = AssetRegistry::Create<FakeDataStorage>("store");
    GameObject* holder = host.ActiveScene().CreateRoot("SaveHolder");
    holder->AddComponent<Decoration>();
    auto* first = holder->AddComponent<SceneStore>();
    // A second store on the same object makes the holder case ambiguous; the first one added must
    // win, past the Decoration before it.
    holder->AddComponent<SceneStore>();

    std::vector<std::pair<Object*, IDataStorage*>> cases = {
        {&asset, &asset}, {first, first}, {holder, first}};
    for (auto& [target, provider] : cases) {
        // One ref serves all the cases, so a provider remembered from an earlier target would fail
        // the next comparison.
        ref.objTarget = target;
        EXPECT_EQ(ref.Value(), provider) << target->TypeName();
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(InterfaceObjectTest, ATargetThatProvidesNothingIsLoggedWithBothTypeNames) {
    GameObject* plain = host.ActiveScene().CreateRoot("Backdrop");
    plain->AddComponent<Decoration>();
    ref.objTarget = plain;
    EXPECT_EQ(ref.Value(), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "Can't cast ly::GameObject to ly::IDataStorage");
    EXPECT_EQ(log.Lines()[0].context, "Backdrop");
}

TEST_F(InterfaceObjectTest, AnUnsetOrDestroyedTargetIsLoggedAsNullAtEveryRead) {
    EXPECT_EQ(ref.Value(), nullptr);
    GameObject* holder = host.ActiveScene().CreateRoot("SaveHolder");
    ref.objTarget = holder->AddComponent<SceneStore>();
    ASSERT_NE(ref.Value(), nullptr);
    // Destroying the holder takes its component along while objTarget is left as it was, so the
    // read has to notice the dead target itself.
    DestroyImmediate(holder);
    EXPECT_EQ(ref.Value(), nullptr);
    // Two warnings come from three reads: the unset one and the one after destruction. The
    // successful read between them adds none.
    EXPECT_EQ(log.Count("IDataStorage cannot be null!"), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "IDataStorage cannot be null!"));
}

}  // namespace
}  // namespace ly
