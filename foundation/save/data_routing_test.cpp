/*
 * Checks which store calls DataManager and DataStorageBridge make, and in what order. Recording
 * stores write each call under their own name into one shared journal, so a single comparison
 * covers both the calls and their sequence. The manager is driven through the headless host's
 * pause and resume, the bridge by direct calls.
 */
#include "foundation/save/data_manager.h"

#include <gtest/gtest.h>

#include "foundation/save/data_storage_bridge.h"
#include "foundation/save/recording_data_storage.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

class DataRoutingTest : public ::testing::Test {
protected:
    RecordingDataStorage& Store(const std::string& name) {
        auto& store = AssetRegistry::Create<RecordingDataStorage>(name);
        // All stores of a test share this journal, which is what makes the order between them
        // visible.
        store.journal = &journal;
        return store;
    }
    HeadlessHost host;
    std::vector<std::string> journal;
};

TEST_F(DataRoutingTest, PauseRunsTheHookThenForcesEverySaveInOrderAndResumeDoesNothing) {
    auto* manager = host.ActiveScene().CreateRoot("DataManager")->AddComponent<DataManager>();
    manager->dataSources = {&Store("progress"), &Store("settings")};
    manager->callBackBeforeSaveData.Bind([this] { journal.push_back("before save"); });
    host.Step();
    host.Pause();
    host.Resume();
    // One more frame after the resume, so that a late save would also show up in the journal.
    host.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"before save", "progress: SaveData(true)",
                                                 "settings: SaveData(true)"}));
}

TEST_F(DataRoutingTest, AStoreThatCannotWriteKeepsNoOtherFromWritingAtThePause) {
    // Overrides the recording SaveData, so a failed call leaves no journal line.
    struct Failing : RecordingDataStorage {
        void SaveData(bool) override { throw std::runtime_error("disk full"); }
    };
    auto& failing = AssetRegistry::Create<Failing>("failing");
    failing.journal = &journal;
    auto* manager = host.ActiveScene().CreateRoot("DataManager")->AddComponent<DataManager>();
    // The failing store comes first: the save of settings is reached only if the exception does
    // not end the loop.
    manager->dataSources = {&failing, &Store("settings")};
    host.Step();
    host.Pause();
    EXPECT_EQ(journal, (std::vector<std::string>{"settings: SaveData(true)"}));
}

TEST_F(DataRoutingTest, BridgePassesEveryOperationToItsTarget) {
    auto& bridge = AssetRegistry::Create<DataStorageBridge>("bridge");
    bridge.target = &Store("target");
    IDataStorage& store = bridge;
    store.SaveData();
    store.SaveData(true);
    store.LoadData();
    store.DeleteAllData();
    store.DeleteData("Level");
    // 42 comes from the target. The default 1 here would mean that the bridge lost the returned
    // value.
    EXPECT_EQ(store.GetData("Level", 1), 42);
    store.SetData("Gold", 2.5);
    // The typed calls arrive as GetValue and SetValue, since the interface's templates convert the
    // value before the virtual call.
    EXPECT_EQ(journal, (std::vector<std::string>{"target: SaveData(false)", "target: SaveData(true)",
                                                 "target: LoadData", "target: DeleteAllData",
                                                 "target: DeleteData Level", "target: GetValue Level int",
                                                 "target: SetValue Gold double"}));
}

TEST_F(DataRoutingTest, BridgeWithoutTargetWarnsAndFails) {
    LogCapture log;
    auto& bridge = AssetRegistry::Create<DataStorageBridge>("bridge");
    // Unlike the manager, which skips an empty source, the bridge has no store to fall back on and
    // throws.
    EXPECT_THROW(bridge.SaveData(true), std::logic_error);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "IDataStorage cannot be null!"));
}

}  // namespace
}  // namespace ly
