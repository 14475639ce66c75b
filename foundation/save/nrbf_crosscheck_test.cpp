// Streams written by the platform's own serializer (crosscheck/ReferenceStreams.cs under Mono):
// we read them exactly, and for the simple stores we write the very same bytes.

#include <gtest/gtest.h>

#include "foundation/save/nrbf_reader.h"
#include "foundation/save/nrbf_writer.h"
#include "foundation/save/save_test_expect.h"

namespace ly {
namespace {

using namespace save_test;

// Passes a value-initialised T as the fallback, so a shared_ptr entry falls back to null. That is
// why pet is asserted before it is dereferenced.
template <typename T>
T Entry(DataDict& data, const std::string& key) {
    return data.GetData(key, T());
}

// Two passes over one store: ExpectSameValueKinds compares it as a whole, then typed reads check
// the fields, the shared objects and the nulls one by one.
TEST(NrbfCrosscheckTest, ReadsTheReferenceStoreExactly) {
    std::string stream = Fixture("every_kind.bin");
    // Stops at once on an empty fixture, because the reader throws on an empty stream and would
    // hide the real cause.
    ASSERT_FALSE(stream.empty()) << "run the tests from the source folder";
    auto read = ReadNrbfStore(stream);
    EXPECT_EQ(read->Count(), 26u);
    ExpectSameValueKinds(ValueKindSamples(), *read);

    auto pet = Entry<std::shared_ptr<Pet>>(*read, "pet");
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->AwakeTimeRemain, 12.5);
    EXPECT_EQ(pet->time, DateTime(2024, 5, 6, 7, 8, 9, 123, DateTimeKind::Local));
    EXPECT_EQ(pet->time.Kind(), DateTimeKind::Local);
    // A negative span with a fraction: -90.5 minutes is minus 1 hour, 30 minutes and 30 seconds,
    // so sign and seconds both have to survive.
    EXPECT_EQ(pet->length, TimeSpan::FromMinutes(-90.5));
    EXPECT_EQ(pet->star, Star::Epic);
    EXPECT_EQ(pet->name, "Ëlla");
    EXPECT_TRUE(pet->sleeping);
    EXPECT_EQ(pet->speed, 0.75f);
    EXPECT_EQ(pet->extra, SavedValue(42));
    EXPECT_EQ(pet->foods.Count(), 2u);
    EXPECT_TRUE(pet->foods.Contains("apple") && pet->foods.Contains("fish"));
    EXPECT_EQ(pet->counts.TryGet("hearts"), 3);
    // Compares pointers, so the friend reached through the pet and the store's own entry must be
    // one object, not two equal copies.
    EXPECT_EQ(pet->friendPet, Entry<std::shared_ptr<Pet>>(*read, "friend"));
    EXPECT_EQ(pet->friendPet->name, "Bo");
    EXPECT_EQ(pet->friendPet->friendPet, nullptr);

    auto cells = Entry<std::shared_ptr<Board>>(*read, "board")->cells;
    ASSERT_EQ(cells.Count(), 3u);
    EXPECT_EQ(cells[0]->iconIndex, 3);
    EXPECT_EQ(cells[1], nullptr);
    EXPECT_EQ(cells[0], cells[2]) << "one cell listed twice stays one object";

    auto ints = Entry<SavedList<int>>(*read, "ints");
    EXPECT_EQ(std::vector<int>(ints.begin(), ints.end()), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ints, Entry<SavedList<int>>(*read, "intsAgain"));
    // Looks at the raw items because a null and an empty string are different values here, and the
    // null must stay in the middle.
    const auto& strings = Entry<SavedList<std::string>>(*read, "strings").Object()->Items();
    EXPECT_EQ(strings, (std::vector<SavedValue>{std::string("a"), SavedValue(), std::string()}));
    auto stars = Entry<SavedList<Star>>(*read, "stars");
    EXPECT_EQ(std::vector<Star>(stars.begin(), stars.end()),
              (std::vector<Star>{Star::Rare, Star::Legendary}));
    auto set = Entry<SavedSet<std::string>>(*read, "set");
    EXPECT_EQ(std::vector<std::string>(set.begin(), set.end()), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(Entry<SavedSet<int>>(*read, "neverUsedSet").Count(), 0u);
    auto emptyList = Entry<SavedList<int>>(*read, "emptyList");
    EXPECT_EQ(emptyList.Count(), 0u);
    // Both lists are empty, so they can differ only if the handles compare by identity. The same
    // comparison is what gives the intsAgain check above its meaning: one list under two keys.
    EXPECT_NE(emptyList, Entry<SavedList<int>>(*read, "emptyListToo"))
        << "two lists that shared one empty array";
    EXPECT_EQ((Entry<SavedMap<std::string, int>>(*read, "map").TryGet("k")), 1);
    EXPECT_EQ((Entry<SavedMap<std::shared_ptr<Cell>, int>>(*read, "cellMap").TryGet(Cell::Make(0, 1, 0))), 8);
    auto inner = Entry<SavedMap<std::string, SavedValue>>(*read, "nested").TryGet("inner");
    // Stops the test before inner is dereferenced below.
    ASSERT_TRUE(inner);
    EXPECT_EQ(SavedCodec<SavedList<SavedValue>>::FromValue(*inner).Object()->Items(),
              (std::vector<SavedValue>{1, std::string("two"), SavedValue()}));
}

// Stricter than reading back: object ids, record order and library names must all agree, or the
// bytes differ.
TEST(NrbfCrosscheckTest, SimpleStoresAreWrittenByteForByteAsTheReferenceWritesThem) {
    DataDict one;
    one.SetData("a", 5);
    EXPECT_EQ(WriteNrbfStore(one), Fixture("one_entry.bin"));
    EXPECT_EQ(WriteNrbfStore(DataDict()), Fixture("never_used.bin"));
}

}  // namespace
}  // namespace ly
