// Autosave: a change of saved state reaches the file a few seconds later without the app going to
// the background, a burst of changes costs one write, and the write runs off the main thread.

#include <gtest/gtest.h>

#include "foundation/save/data_manager.h"
#include "foundation/save/data_storage_bridge.h"
#include "foundation/save/nrbf_reader.h"
#include "foundation/save/store_test_fixture.h"

namespace ly {
namespace {

class AutoSaveTest : public StoreFixture<BinaryDataStorage> {
protected:
    DataManager& Manager(IDataStorage& source, float delay = 3) {
        auto* node = host.ActiveScene().CreateRoot("DataManager");
        node->SetActive(false);
        auto* manager = node->AddComponent<DataManager>();
        manager->dataSources = {dynamic_cast<Object*>(&source)};
        manager->autoSaveDelay = delay;
        manager->callBackBeforeSaveData.Bind([this] { ++hookRuns; });
        node->SetActive(true);
        return *manager;
    }
    // What the file holds now, as the next start of the app would read it.
    std::int32_t SavedLevel() {
        store.WaitForBackgroundWrite();
        if (!FileExists() || FileBytes().empty()) return -1;
        return ReadNrbfStore(FileBytes())->GetData<std::int32_t>("Level", -1);
    }
    int Writes() const { return log.Count("Saved Data:" + Path()); }

    BinaryDataStorage& store = NewStore();
    int hookRuns = 0;
};

TEST_F(AutoSaveTest, ABurstOfChangesIsWrittenOnceAFewSecondsAfterTheFirst) {
    Manager(store);
    host.Step();
    for (int level = 1; level <= 5; ++level) {
        store.SetData("Level", level);
        host.StepSeconds(0.5);
    }
    EXPECT_EQ(SavedLevel(), -1) << "nothing is written before the delay";
    host.StepSeconds(0.6);
    EXPECT_EQ(SavedLevel(), 5) << "every change of the burst rides along";
    host.Step();  // the writer reports back
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(hookRuns, 1) << "the hook writes the board in play first";

    host.StepSeconds(10);
    EXPECT_EQ(Writes(), 1) << "no change, no write";
    store.SetData("Level", 6);
    host.StepSeconds(3.1);
    EXPECT_EQ(SavedLevel(), 6);
}

TEST_F(AutoSaveTest, StateOutsideTheStoresIsNotedByHandAndAZeroDelayTurnsAutosaveOff) {
    DataManager& manager = Manager(store);
    host.Step();
    manager.NoteChange();
    host.StepSeconds(3.1);
    EXPECT_EQ(hookRuns, 1);
    store.WaitForBackgroundWrite();
    EXPECT_FALSE(FileBytes().empty()) << "the store was written";

    manager.autoSaveDelay = 0;
    store.SetData("Level", 9);
    manager.NoteChange();
    host.StepSeconds(10);
    EXPECT_FALSE(manager.AutoSavePending());
    EXPECT_EQ(hookRuns, 1);
}

TEST_F(AutoSaveTest, ChangesThroughABridgeAreHeardAndAPauseStillWritesAtOnce) {
    auto& bridge = AssetRegistry::Create<DataStorageBridge>("bridge");
    bridge.target.objTarget = &store;
    DataManager& manager = Manager(bridge);
    host.Step();
    bridge.SetData("Level", 3);
    host.Step();
    EXPECT_TRUE(manager.AutoSavePending());
    host.Pause();
    EXPECT_EQ(ReadNrbfStore(FileBytes())->GetData<std::int32_t>("Level", -1), 3)
        << "written before the pause returns";
    EXPECT_FALSE(manager.AutoSavePending()) << "the pause's save covers the change";
}

// A data folder that cannot be written (read-only, full, gone) is told once, not at every save.
TEST_F(AutoSaveTest, SavingThatFailsIsToldOnceAndTheNextSaveWritesAgain) {
    Manager(store);
    std::vector<std::string> told;
    store.OnSavingFails.Subscribe([&](const std::string& why) { told.push_back(why); });
    auto warnings = [this] {
        int count = 0;
        for (const LogLine& line : log.Lines())
            count += line.level == LogLevel::Warning && line.text.starts_with("Could not save " + Path());
        return count;
    };
    host.Step();
    // The write's temporary file cannot be made: a folder is in its place.
    std::filesystem::create_directories(Path() + ".tmp/blocked");
    for (int level : {4, 5}) {
        store.SetData("Level", level);
        host.StepSeconds(3.1);
        store.WaitForBackgroundWrite();
        host.Step();
    }
    EXPECT_THROW(store.SaveData(true), std::runtime_error) << "a save asked for outright still fails loudly";
    EXPECT_EQ(warnings(), 1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind(Path() + " (", 0), 0u) << told[0];

    std::filesystem::remove_all(Path() + ".tmp");
    store.SaveData();  // unforced: only a store with unsaved changes writes
    EXPECT_EQ(ReadNrbfStore(FileBytes())->GetData<std::int32_t>("Level", -1), 5);
    std::filesystem::create_directories(Path() + ".tmp/blocked");
    EXPECT_THROW(store.SaveData(true), std::runtime_error);
    EXPECT_EQ(told.size(), 2u) << "told again after saving had worked in between";
}

}  // namespace
}  // namespace ly
