// What both file-backed stores do alike: first-use loading, the changed flag, deletion, failed and
// atomic writes, and keeping a damaged file.

#include <gtest/gtest.h>

#include "foundation/save/save_test_expect.h"
#include "foundation/save/store_test_fixture.h"
#include "platform/engine/log.h"

namespace ly {
namespace {

// Being a template, the fixture is a dependent base in the tests below, so they must reach its
// members through this->.
template <typename Store>
using DataStorageTest = StoreFixture<Store>;
using StoreKinds = ::testing::Types<BinaryDataStorage, JsonDataStorage>;
// Runs each typed test once per store kind; a further file format joins by being added to
// StoreKinds.
TYPED_TEST_SUITE(DataStorageTest, StoreKinds);

// The information line each store logs when it starts empty.
template <typename Store>
const char* DefaultLine() {
    return std::is_same_v<Store, BinaryDataStorage> ? "Loaded Default Data!" : "Json Loaded Default Data!";
}

// Follows one value through two stores on the same file: 3 is stored as the default, saved, and
// then read by the second store.
TYPED_TEST(DataStorageTest, FirstUseReadsTheFileOnceAndAbsentKeysKeepTheirFirstDefault) {
    auto& first = this->NewStore();
    EXPECT_EQ(first.GetData("Level", 3), 3);
    EXPECT_EQ(first.GetData("Level", 9), 3);
    EXPECT_TRUE(this->log.Contains(LogLevel::Info, DefaultLine<TypeParam>()));
    // The changed flag starts set, so the first unforced save writes.
    first.SaveData();
    EXPECT_TRUE(this->log.Contains(LogLevel::Info, "Saved Data:" + this->Path()));

    auto& second = this->NewStore();
    EXPECT_EQ(second.GetData("Level", 0), 3);
    first.SetData("Level", 5);
    first.SaveData(true);
    // The file holds 5 by now, but the second store answers from the entries it loaded before that
    // write.
    EXPECT_EQ(second.GetData("Level", 0), 3) << "the file is read at the first use only";
}

// Separates what is in memory from what reaches the file: the count of saved lines tells whether a
// save wrote at all.
TYPED_TEST(DataStorageTest, UnforcedSaveWritesOnlyAfterAnEntryWasSet) {
    auto& store = this->NewStore();
    store.SetData("Level", 4);
    store.SaveData();
    const std::string saved = "Saved Data:" + this->Path();
    EXPECT_EQ(this->log.Count(saved), 1);
    store.SaveData();
    // This adds an entry to the dictionary, yet the save after it still writes nothing.
    store.GetData("Absent", 1);
    store.SaveData();
    store.DeleteData("Level");
    store.SaveData();
    EXPECT_EQ(this->log.Count(saved), 1) << "reads and deletions do not mark the store changed";
    // The deletion has happened in memory only, so a new store still finds the 4 in the file.
    EXPECT_EQ(this->NewStore().GetData("Level", 0), 4);

    // Force is what carries the deletion to the file; afterwards a new store gets its default 0.
    store.SaveData(true);
    EXPECT_EQ(this->log.Count(saved), 2);
    EXPECT_EQ(this->NewStore().GetData("Level", 0), 0);
    // Setting an entry marks the store changed again after the forced save, so an unforced save is
    // enough for the third write.
    store.SetData("Level", 6);
    store.SaveData();
    EXPECT_EQ(this->log.Count(saved), 3);
}

// Despite its name, DeleteAllData leaves the entries in memory alone and removes the file.
TYPED_TEST(DataStorageTest, DeleteAllDataRemovesTheFileAndTheNextSaveRestoresTheEntries) {
    auto& store = this->NewStore();
    store.SetData("Gold", 12.5);
    store.SaveData();
    store.DeleteAllData();
    // A deletion that worked is logged at error level, so this line is no sign of failure.
    EXPECT_TRUE(this->log.Contains(LogLevel::Error, "Deleted All Data From " + this->Path()));
    EXPECT_FALSE(this->FileExists());
    // Gives 12.5 and not the default 0.0, because the entry is still in the dictionary.
    EXPECT_EQ(store.GetData("Gold", 0.0), 12.5);
    store.SaveData(true);
    EXPECT_EQ(this->NewStore().GetData("Gold", 0.0), 12.5);
}

// Covers two contracts of GetData: null counts as a present entry, and an object default becomes
// the entry itself.
TYPED_TEST(DataStorageTest, NullEntriesAndObjectsChangedInPlaceReachTheFile) {
    auto& store = this->NewStore();
    store.SetData("CurrentData", nullptr);
    EXPECT_FALSE(store.GetData("CurrentData", SavedList<int>::New()))
        << "a stored null is not replaced by the default";
    auto owned = store.GetData("OwnedFood", SavedList<std::string>::New());
    // Changes the list inside the store without any call to the store, so no changed flag can be
    // set by it. Code that changes objects this way has to force the save.
    owned.Add("apple");
    store.SaveData(true);

    auto& next = this->NewStore();
    EXPECT_FALSE(next.GetData("CurrentData", SavedList<int>::New()));
    // The default has no elements, so apple can only have come from the file.
    auto read = next.GetData("OwnedFood", SavedList<std::string>());
    ASSERT_EQ(read.Count(), 1u);
    EXPECT_EQ(read[0], "apple");
}

// Writes one entry of each sample kind, plus a record, a map with record keys and an empty set,
// then compares what a second store reads.
TYPED_TEST(DataStorageTest, EveryValueKindSurvivesTheFile) {
    using namespace save_test;
    auto& store = this->NewStore();
    auto pet = std::make_shared<Pet>();
    pet->time = DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind::Local);
    // Negative and fractional on purpose: -90.5 minutes is minus 1 hour, 30 minutes and 30
    // seconds.
    pet->length = TimeSpan::FromMinutes(-90.5);
    pet->star = Star::Rare;
    auto cells = SavedMap<std::shared_ptr<Cell>, int>::New();
    cells.Set(Cell::Make(1, 2, 3), 4);
    NamedValues cases = ValueKindSamples();
    cases.insert(cases.end(),
                 {
                     {"pet", SavedCodec<std::shared_ptr<Pet>>::ToValue(pet)},
                     {"cells", SavedCodec<SavedMap<std::shared_ptr<Cell>, int>>::ToValue(cells)},
                     {"set", SavedCodec<SavedSet<std::string>>::ToValue(SavedSet<std::string>::New())},
                 });
    // The values are already in saved form, so they go through the untyped SetValue.
    for (const auto& [key, value] : cases) store.SetValue(key, value);
    store.SaveData();

    auto& next = this->NewStore();
    ExpectSameValueKinds(cases, *next.CurrentData());
    auto readPet = next.GetData("pet", std::shared_ptr<Pet>());
    EXPECT_EQ(readPet->time, pet->time);
    // The kind has its own check, so its loss shows whatever the comparison of the times covers.
    EXPECT_EQ(readPet->time.Kind(), DateTimeKind::Local);
    EXPECT_EQ(readPet->length, pet->length);
    EXPECT_EQ(readPet->star, Star::Rare);
    // The lookup uses a cell made here from 1, 2, 3, not the key object read from the file, so the
    // map has to match keys by content.
    EXPECT_EQ(next.GetData("cells", SavedMap<std::shared_ptr<Cell>, int>()).TryGet(Cell::Make(1, 2, 3)), 4);
}

// Two calls give two log lines but one load, so calling LoadData again does not reread the file.
// The call itself is logged at error level.
TYPED_TEST(DataStorageTest, LoadDataLogsTheCallAndLoadsOnce) {
    auto& store = this->NewStore();
    store.LoadData();
    store.LoadData();
    EXPECT_EQ(this->log.Count("Call Load Data"), 2);
    EXPECT_TRUE(this->log.Contains(LogLevel::Error, "Call Load Data"));
    EXPECT_EQ(this->log.Count(DefaultLine<TypeParam>()), 1);
    EXPECT_FALSE(this->log.ContainsText("Call Loaded Current Data But It null!"));
}

// A failed save must cost nothing: the old bytes stay, no saved line is logged, and the new value
// waits in memory.
TYPED_TEST(DataStorageTest, FailedWriteLeavesTheOldFileAndTheNextSaveWritesAgain) {
    auto& store = this->NewStore();
    store.SetData("Level", 1);
    store.SaveData();
    const std::string before = this->FileBytes();
    store.SetData("Level", 2);
    // The temporary file cannot be created where a folder of that name stands.
    std::filesystem::create_directory(this->Path() + ".tmp");
    EXPECT_THROW(store.SaveData(true), std::exception);
    EXPECT_EQ(this->FileBytes(), before);
    EXPECT_EQ(this->log.Count("Saved Data:" + this->Path()), 1);

    std::filesystem::remove(this->Path() + ".tmp");
    // Unforced on purpose: it writes only if the failed attempt did not clear the changed flag.
    store.SaveData();
    EXPECT_EQ(this->log.Count("Saved Data:" + this->Path()), 2) << "the changed flag stayed set";
    EXPECT_EQ(this->NewStore().GetData("Level", 0), 2);
    EXPECT_FALSE(std::filesystem::exists(this->Path() + ".tmp"));
}

// Reading a damaged file only notes the damage; the copy is made when the first save is about to
// replace the file.
TYPED_TEST(DataStorageTest, DamagedFileIsKeptAsideBeforeTheFirstWriteReplacesIt) {
    // The escape ends after 01 because g is no hex digit. A text starting with a to f would be
    // drawn into it.
    const std::string damaged = "\x01garbage that is no save file";
    this->WriteFile(damaged);
    auto& store = this->NewStore();
    std::vector<std::string> told;
    // Subscribed before the first save, since that is when the copy is made and reported.
    store.OnDamagedFileKept.Subscribe([&](const std::string& aside) { told.push_back(aside); });
    EXPECT_EQ(store.GetData("Level", 7), 7);
    EXPECT_TRUE(this->log.Contains(LogLevel::Info, DefaultLine<TypeParam>()));
    EXPECT_TRUE(this->DamagedCopies().empty()) << "nothing moves before a write";

    store.SaveData();
    auto copies = this->DamagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(told, copies) << "the player is told where the damaged copy is";
    EXPECT_EQ(this->FileBytes(copies[0]), damaged);
    EXPECT_TRUE(this->log.Contains(LogLevel::Warning, "Kept the damaged save file as " + copies[0]));
    // The new file holds the default 7 that the read above stored as an entry.
    EXPECT_EQ(this->NewStore().GetData("Level", 0), 7);
    // The damage is dealt with once: this save replaces a file the store wrote itself, so there is
    // neither a second copy nor a second report.
    store.SaveData(true);
    EXPECT_EQ(this->DamagedCopies().size(), 1u) << "a good file is replaced without a copy";
    EXPECT_EQ(told.size(), 1u);
}

}  // namespace
}  // namespace ly

namespace ly {
namespace {

// A format that yields no data at all, which the concrete stores never do.
class NoDataStorage : public AbstractDataStorage {
protected:
    std::unique_ptr<DataDict> GetDataFromFile(const std::string&) override { return nullptr; }
    void WriteAllDataToFile(const std::string&, const DataDict&) override {}
};

// LoadData returns normally with null data; the second error line is how the failure shows.
TEST(AbstractDataStorageTest, LoadDataReportsAFormatThatGaveNoData) {
    HeadlessHost host;
    LogCapture log;
    NoDataStorage store;
    store.LoadData();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Call Load Data"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Call Loaded Current Data But It null!"));
}

TEST(AbstractDataStorageTest, OpenFolderStoreDataShowsTheDataFolder) {
    HeadlessHost host;
    NoDataStorage store;
    store.fileName = "save.dat";
    store.OpenFolderStoreData();
    // The address stops at the data folder; the file name set above is not part of it.
    EXPECT_EQ(host.OpenedUrls(), std::vector<std::string>{"file://" + host.DataDir()});
}

}  // namespace
}  // namespace ly
