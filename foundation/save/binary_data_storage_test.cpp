// What only the binary store does: the empty file of a fresh install, streams it rejects, and old
// files with bytes behind the end record.

#include <gtest/gtest.h>

#include "foundation/save/nrbf_writer.h"
#include "foundation/save/save_test_records.h"
#include "foundation/save/store_test_fixture.h"
#include "platform/engine/log.h"

namespace ly {
namespace {

using BinaryDataStorageTest = StoreFixture<BinaryDataStorage>;

// Walks one file through both states: zero bytes after the first read, then a real stream after
// the first save.
TEST_F(BinaryDataStorageTest, FreshInstallCreatesAnEmptyFileThatIsNoDamage) {
    auto& store = NewStore();
    store.GetData("Level", 1);
    EXPECT_TRUE(FileExists());
    EXPECT_EQ(FileBytes(), "");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Loaded Default Data!"));
    // Needs no force, because a new store counts as changed. Writing over the empty file must
    // leave no damaged copy.
    store.SaveData();
    EXPECT_TRUE(DamagedCopies().empty());
    // The file now holds a stream, so this second store logs a real load instead of the default
    // line.
    NewStore().GetData("Level", 0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Loaded Data:" + Path()));
}

// Reading must stop at the end record; bytes behind it are neither an error nor further entries.
TEST_F(BinaryDataStorageTest, OldFileWithBytesAfterTheEndRecordReadsAsItsEntries) {
    DataDict longer;
    longer.SetData("a", std::string(500, 'x'));
    longer.SetData("b", 2);
    DataDict shorter;
    shorter.SetData("a", 1);
    // The earlier writer overwrote the file in place, leaving the longer content's tail behind.
    std::string file = WriteNrbfStore(longer);
    std::string written = WriteNrbfStore(shorter);
    // Overwrites just the first written.size() bytes. The 500-character string makes the longer
    // stream outlast the shorter one, so its tail stays in the file.
    file.replace(0, written.size(), written);
    WriteFile(file);
    auto& store = NewStore();
    ASSERT_NE(store.CurrentData(), nullptr);
    // A count of 1 shows that nothing of the longer store, such as its entry b, was picked up.
    EXPECT_EQ(store.CurrentData()->Count(), 1u);
    EXPECT_EQ(store.GetData("a", 0), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Loaded Data:" + Path()));
}

// Each case must end in an empty dictionary, not in a null one or an exception.
TEST_F(BinaryDataStorageTest, StreamsThatAreNoStoreGiveAnEmptyStore) {
    DataDict one;
    one.SetData("a", 5);
    const std::string stream = WriteNrbfStore(one);
    const std::pair<const char*, std::string> cases[] = {
        {"a record as the root", WriteNrbfObject(*save_test::Cell::Make(1, 2, 3))},
        {"cut short", stream.substr(0, stream.size() - 1)},
        {"a text file", "Level=3\n"},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Without this, the lines logged for the previous case would satisfy or break the checks
        // below.
        log.Clear();
        WriteFile(bytes);
        auto& store = NewStore();
        ASSERT_NE(store.CurrentData(), nullptr);
        EXPECT_EQ(store.CurrentData()->Count(), 0u);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Loaded Default Data!"));
        EXPECT_FALSE(log.ContainsText("Loaded Data:"));
    }
}

}  // namespace
}  // namespace ly
