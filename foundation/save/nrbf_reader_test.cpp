#include "foundation/save/nrbf_reader.h"

#include <gtest/gtest.h>

#include "foundation/save/nrbf_writer.h"
#include "foundation/save/save_test_records.h"

namespace ly {
namespace {

using namespace save_test;

std::unique_ptr<DataDict> RoundTrip(const DataDict& data) { return ReadNrbfStore(WriteNrbfStore(data)); }

TEST(NrbfReaderTest, EveryValueKindRoundTrips) {
    DataDict data;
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
    nested[0].Add(7);

    struct Case {
        const char* key;
        SavedValue value;
    } cases[] = {
        {"bool", true},
        {"int", -7},
        {"float", 0.75f},
        {"double", 1234.5},
        {"utc", DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc)},
        {"local", DateTime::FromTicks(638505988891234567, DateTimeKind::Local)},
        {"unspecified", DateTime(2024, 5, 6)},
        {"span", TimeSpan::FromTicks(-54300000000)},
        {"enum", SavedCodec<Star>::ToValue(Star::Legendary)},
        {"string", std::string("avatar_07")},
        {"empty", std::string()},
        {"null", SavedValue()},
        {"pet", SavedCodec<std::shared_ptr<Pet>>::ToValue(pet)},
        {"board", SavedCodec<std::shared_ptr<Board>>::ToValue(board)},
        {"strings", SavedCodec<SavedList<std::string>>::ToValue(strings)},
        {"cellMap", SavedCodec<SavedMap<std::shared_ptr<Cell>, int>>::ToValue(cellMap)},
        {"stars", SavedCodec<SavedList<Star>>::ToValue(stars)},
        {"nested", SavedCodec<SavedList<SavedList<int>>>::ToValue(nested)},
        {"emptySet", SavedCodec<SavedSet<int>>::ToValue(SavedSet<int>::New())},
    };
    for (const auto& c : cases) data.SetData(c.key, c.value);
    auto read = RoundTrip(data);
    ASSERT_EQ(read->Count(), data.Count());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const SavedValue* value = read->Find(c.key);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(DescribeValue(*value), DescribeValue(c.value));
        if (!std::holds_alternative<SavedObjectPtr>(c.value)) {
            EXPECT_EQ(*value, c.value);
        }
        if (auto* time = std::get_if<DateTime>(value)) {
            EXPECT_EQ(time->Kind(), std::get<DateTime>(c.value).Kind());
        }
    }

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
    EXPECT_EQ(readPet->friendPet, nullptr);
    EXPECT_TRUE(readPet->foods.Contains("apple"));
    EXPECT_EQ(readPet->counts.TryGet("hearts"), 3);
    auto readBoard = read->GetData("board", std::shared_ptr<Board>());
    ASSERT_EQ(readBoard->cells.Count(), 2u);
    EXPECT_EQ(readBoard->cells[0]->iconIndex, 3);
    EXPECT_EQ(readBoard->cells[1], nullptr);
    EXPECT_EQ(read->GetData("cellMap", SavedMap<std::shared_ptr<Cell>, int>()).TryGet(Cell::Make(0, 1, 0)), 8);
    EXPECT_EQ(read->GetData("stars", SavedList<Star>())[0], Star::Rare);
    EXPECT_EQ(read->GetData("nested", SavedList<SavedList<int>>())[0][0], 7);
}

TEST(NrbfReaderTest, SharedObjectsStayShared) {
    DataDict data;
    auto list = SavedList<int>::New();
    list.Add(1);
    auto pet = std::make_shared<Pet>();
    pet->friendPet = std::make_shared<Pet>();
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
    EXPECT_EQ(bytes.find("System.Collections.Generic.List`1"), bytes.rfind("System.Collections.Generic.List`1"));
}

TEST(NrbfReaderTest, DeepNestingNeedsNoStack) {
    DataDict data;
    auto outer = SavedList<SavedValue>::New();
    data.SetData("deep", SavedCodec<SavedList<SavedValue>>::ToValue(outer));
    auto current = outer;
    for (int depth = 0; depth < 5000; ++depth) {
        auto next = SavedList<SavedValue>::New();
        current.Add(SavedCodec<SavedList<SavedValue>>::ToValue(next));
        current = next;
    }
    current.Add(std::string("bottom"));
    auto read = RoundTrip(data);
    auto walk = read->GetData("deep", SavedList<SavedValue>());
    int depth = 0;
    while (walk[0] != SavedValue(std::string("bottom"))) {
        walk = SavedCodec<SavedList<SavedValue>>::FromValue(walk[0]);
        ++depth;
    }
    EXPECT_EQ(depth, 5000);
    // Free the chain without recursing 5000 frames deep.
    for (auto* dict : {&data, read.get()}) {
        auto link = dict->GetData("deep", SavedList<SavedValue>());
        dict->DeleteData("deep");
        while (link.Count() && std::holds_alternative<SavedObjectPtr>(link[0])) {
            auto next = SavedCodec<SavedList<SavedValue>>::FromValue(link[0]);
            link.Clear();
            link = next;
        }
    }
}

}  // namespace
}  // namespace ly
