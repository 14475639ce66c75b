/*
 * Checks the reader against our own writer: a store is written to bytes in memory, read back and
 * compared. The first test covers the kinds of values and containers, the second that an object
 * reached by several paths is still one object afterwards, and the third the exact nesting limit.
 * A fault that writer and reader share would cancel out here, so these tests show agreement
 * between the two and not agreement with the platform's own streams.
 */
#include "foundation/save/nrbf_reader.h"

#include <gtest/gtest.h>

#include "foundation/save/nrbf_writer.h"
#include "foundation/save/save_test_expect.h"
#include "foundation/save/nrbf_bytes.h"
#include "foundation/save/saved_graph.h"

namespace ly {
namespace {

using namespace save_test;

std::unique_ptr<DataDict> RoundTrip(const DataDict& data) { return ReadNrbfStore(WriteNrbfStore(data)); }

TEST(NrbfReaderTest, EveryValueKindRoundTrips) {
    DataDict data;
    // The floating-point samples (12.5, 0.75) are exact in binary, so they can be compared with
    // plain equality. The name starts with a letter of two UTF-8 bytes, which shows whether
    // lengths count bytes or characters, and the time span is negative to test the sign.
    auto pet = std::make_shared<Pet>();
    pet->AwakeTimeRemain = 12.5;
    pet->time = DateTime(2024, 5, 6, 7, 8, 9, 123, DateTimeKind::Local);
    pet->length = TimeSpan::FromMinutes(-90.5);
    pet->star = Star::Epic;
    pet->name = "Ëlla";
    pet->sleeping = true;
    pet->speed = 0.75f;
    pet->extra = 42;
    pet->foods = SavedSet<std::string>::New();
    pet->foods.Add("apple");
    pet->counts = SavedMap<std::string, int>::New();
    pet->counts.Set("hearts", 3);
    auto board = std::make_shared<Board>();
    board->cells = SavedList<std::shared_ptr<Cell>>::New();
    board->cells.Add(Cell::Make(1, 2, 3));
    // A null element makes the writer use a null record in place of a reference.
    board->cells.Add(nullptr);
    auto strings = SavedList<std::string>::New();
    strings.Add("a");
    strings.Add("");
    auto cellMap = SavedMap<std::shared_ptr<Cell>, int>::New();
    cellMap.Set(Cell::Make(0, 1, 0), 8);
    auto stars = SavedList<Star>::New();
    stars.Add(Star::Rare);
    auto nested = SavedList<SavedList<int>>::New();
    nested.Add(SavedList<int>::New());
    // The inner list is filled after it was added to the outer one. This works because a SavedList
    // is a handle: nested[0] and the stored element are the same list.
    nested[0].Add(7);

    NamedValues cases = ValueKindSamples();
    cases.insert(cases.end(),
                 {
                     {"pet", SavedCodec<std::shared_ptr<Pet>>::ToValue(pet)},
                     {"board", SavedCodec<std::shared_ptr<Board>>::ToValue(board)},
                     {"strings", SavedCodec<SavedList<std::string>>::ToValue(strings)},
                     {"cellMap", SavedCodec<SavedMap<std::shared_ptr<Cell>, int>>::ToValue(cellMap)},
                     {"stars", SavedCodec<SavedList<Star>>::ToValue(stars)},
                     {"nested", SavedCodec<SavedList<SavedList<int>>>::ToValue(nested)},
                     {"emptySet", SavedCodec<SavedSet<int>>::ToValue(SavedSet<int>::New())},
                 });
    // The samples and the extra cases go into one store, so they also share ids, libraries and
    // class records in a single stream.
    for (const auto& [key, value] : cases) data.SetData(key, value);
    auto read = RoundTrip(data);
    ASSERT_EQ(read->Count(), data.Count());
    ExpectSameValueKinds(cases, *read);

    auto readPet = read->GetData("pet", std::shared_ptr<Pet>());
    EXPECT_EQ(readPet->AwakeTimeRemain, 12.5);
    EXPECT_EQ(readPet->time, pet->time);
    EXPECT_EQ(readPet->time.Kind(), DateTimeKind::Local);
    EXPECT_EQ(readPet->length, pet->length);
    EXPECT_EQ(readPet->star, Star::Epic);
    EXPECT_EQ(readPet->name, "Ëlla");
    EXPECT_TRUE(readPet->sleeping);
    EXPECT_EQ(readPet->speed, 0.75f);
    EXPECT_EQ(readPet->extra, SavedValue(42));
    // friendPet was never set above, so this checks that a null record member stays null.
    EXPECT_EQ(readPet->friendPet, nullptr);
    EXPECT_TRUE(readPet->foods.Contains("apple"));
    EXPECT_EQ(readPet->counts.TryGet("hearts"), 3);
    auto readBoard = read->GetData("board", std::shared_ptr<Board>());
    ASSERT_EQ(readBoard->cells.Count(), 2u);
    EXPECT_EQ(readBoard->cells[0]->iconIndex, 3);
    EXPECT_EQ(readBoard->cells[1], nullptr);
    // The key is a newly made cell, not the one that was stored, so the lookup has to match keys
    // by content.
    EXPECT_EQ(read->GetData("cellMap", SavedMap<std::shared_ptr<Cell>, int>()).TryGet(Cell::Make(0, 1, 0)),
              8);
    EXPECT_EQ(read->GetData("stars", SavedList<Star>())[0], Star::Rare);
    EXPECT_EQ(read->GetData("nested", SavedList<SavedList<int>>())[0][0], 7);
}

TEST(NrbfReaderTest, SharedObjectsStayShared) {
    DataDict data;
    auto list = SavedList<int>::New();
    list.Add(1);
    auto pet = std::make_shared<Pet>();
    pet->friendPet = std::make_shared<Pet>();
    // The list is now held in three places, in the pet and under two store keys, and the friend in
    // two.
    pet->extra = SavedCodec<SavedList<int>>::ToValue(list);
    data.SetData("a", SavedCodec<SavedList<int>>::ToValue(list));
    data.SetData("b", SavedCodec<SavedList<int>>::ToValue(list));
    data.SetData("pet", SavedCodec<std::shared_ptr<Pet>>::ToValue(pet));
    data.SetData("friend", SavedCodec<std::shared_ptr<Pet>>::ToValue(pet->friendPet));
    std::string bytes = WriteNrbfStore(data);
    auto read = ReadNrbfStore(bytes);
    auto a = read->GetData("a", SavedList<int>());
    EXPECT_EQ(a, read->GetData("b", SavedList<int>()));
    auto readPet = read->GetData("pet", std::shared_ptr<Pet>());
    EXPECT_EQ(readPet->extra, SavedCodec<SavedList<int>>::ToValue(a));
    EXPECT_EQ(readPet->friendPet, read->GetData("friend", std::shared_ptr<Pet>()));
    // Written once: the list's class record appears a single time.
    EXPECT_EQ(bytes.find("System.Collections.Generic.List`1"),
              bytes.rfind("System.Collections.Generic.List`1"));
}

// A chain of `depth` lists, each holding the next; the innermost holds "bottom".
SavedList<SavedValue> ListChain(int depth) {
    auto outer = SavedList<SavedValue>::New();
    auto current = outer;
    // The chain is built from the outside in, by a loop. ListChain(3) gives [[["bottom"]]], and a
    // depth of 1 runs no turn and puts "bottom" straight into the outer list.
    for (int level = 1; level < depth; ++level) {
        auto next = SavedList<SavedValue>::New();
        current.Add(SavedCodec<SavedList<SavedValue>>::ToValue(next));
        // This moves the handle on to the inner list; the outer one keeps its contents.
        current = next;
    }
    current.Add(std::string("bottom"));
    return outer;
}

TEST(NrbfReaderTest, NestingUpToTheLimitRoundTripsAndDeeperIsRejected) {
    DataDict data;
    data.SetData("deep", SavedCodec<SavedList<SavedValue>>::ToValue(ListChain(kMaxSavedDepth)));
    auto read = RoundTrip(data);
    auto walk = read->GetData("deep", SavedList<SavedValue>());
    // The outer list already counts as 1, so each step inwards adds one and the result is the
    // number of lists.
    int depth = 1;
    while (walk[0] != SavedValue(std::string("bottom"))) {
        walk = SavedCodec<SavedList<SavedValue>>::FromValue(walk[0]);
        ++depth;
    }
    EXPECT_EQ(depth, kMaxSavedDepth);

    // One list more than the limit must fail. The writer works from a queue and has no depth
    // check, so the exception comes from the reader's check of the finished store.
    data.SetData("deeper", SavedCodec<SavedList<SavedValue>>::ToValue(ListChain(kMaxSavedDepth + 1)));
    EXPECT_THROW(RoundTrip(data), NrbfError);
}

}  // namespace
}  // namespace ly
