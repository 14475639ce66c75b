/*
 * Tests how a DataDict hands out its entries and how the saved collections check and compare what
 * they hold. The store tests write entries by key, read them back under the same or another type,
 * and pin which reads convert, give null or throw. The collection tests work on handles and on a
 * bare ListObject, which share the same element checks.
 */
#include "foundation/save/data_dict.h"

#include <gtest/gtest.h>

namespace ly {
namespace {

enum class TestStar { Common = 0, Rare = 1, Epic = 2 };
LY_SAVED_ENUM(TestStar, "Tests.TestStar")

struct TestCell : SavedRecordOf<TestCell> {
    static constexpr const char* SavedName = "Tests.TestCell";
    int x = 0, y = 0;
    static void DeclareFields(FieldList<TestCell>& f) { f.Add("x", &TestCell::x).Add("y", &TestCell::y); }
};

TEST(DataDictTest, AbsentKeyStoresTheFirstDefault) {
    DataDict dict;
    EXPECT_EQ(dict.GetData("Level", 3), 3);
    // The first read stored 3, so the default 9 is dropped and no second entry appears.
    EXPECT_EQ(dict.GetData("Level", 9), 3);
    EXPECT_EQ(dict.Count(), 1u);
}

TEST(DataDictTest, DefaultObjectBecomesTheEntry) {
    DataDict dict;
    auto list = dict.GetData("Cells", SavedList<std::shared_ptr<TestCell>>::New());
    auto cell = std::make_shared<TestCell>();
    cell->x = 4;
    // The handle shares the object in the store, so this reaches the entry without another
    // SetData; the second read ignores its fresh list and yields the same cell pointer.
    list.Add(cell);
    auto again = dict.GetData("Cells", SavedList<std::shared_ptr<TestCell>>::New());
    ASSERT_EQ(again.Count(), 1u);
    EXPECT_EQ(again[0]->x, 4);
    EXPECT_EQ(again[0], cell);
}

TEST(DataDictTest, KindRules) {
    DataDict dict;
    dict.SetData("int", 1);
    dict.SetData("enum", SavedCodec<TestStar>::ToValue(TestStar::Epic));
    dict.SetData("null", SavedValue());
    dict.SetData("list", SavedCodec<SavedList<int>>::ToValue(SavedList<int>::New()));
    // An int and an int-based enum read as each other.
    EXPECT_EQ(dict.GetData("int", TestStar::Common), TestStar::Rare);
    EXPECT_EQ(dict.GetData("enum", 0), 2);
    // Null is an error for value kinds and a null for object kinds.
    EXPECT_THROW(dict.GetData("null", 0), SavedTypeError);
    EXPECT_FALSE(dict.GetData("null", SavedList<int>::New()));
    EXPECT_EQ(dict.GetData("null", std::string("x")), "");
    // Other kinds are errors, and the entry stays.
    EXPECT_THROW(dict.GetData("int", 1.0f), SavedTypeError);
    EXPECT_THROW(dict.GetData("int", std::string()), SavedTypeError);
    // The list is empty, so the error comes from its declared element type and not from an
    // element.
    EXPECT_THROW(dict.GetData("list", SavedList<float>::New()), SavedTypeError);
    EXPECT_THROW(dict.GetData("list", std::shared_ptr<TestCell>()), SavedTypeError);
    EXPECT_EQ(dict.GetData("int", 0), 1);
}

TEST(SavedCollectionsTest, ElementTypesAreEnforced) {
    auto list = SavedList<SavedValue>::New();
    list.Add(1);
    list.Add(std::string("a"));
    EXPECT_EQ(list.Count(), 2u);
    ListObject ints(SavedType::Int());
    // 1.5 is a double and is refused rather than rounded; null is refused because int is a value
    // kind.
    EXPECT_THROW(ints.Add(1.5), SavedTypeError);
    EXPECT_THROW(ints.Add(SavedValue()), SavedTypeError);
}

TEST(SavedCollectionsTest, RecordKeysCompareByFields) {
    auto map = SavedMap<std::shared_ptr<TestCell>, int>::New();
    auto a = std::make_shared<TestCell>();
    a->x = 1;
    auto b = std::make_shared<TestCell>();
    b->x = 1;
    map.Set(a, 5);
    // b is a different object from a, but x and y match, so it hits a's entry and replaces 5 with
    // 6.
    map.Set(b, 6);
    EXPECT_EQ(map.Count(), 1u);
    EXPECT_EQ(map.TryGet(a), 6);
    auto set = SavedSet<std::string>::New();
    EXPECT_TRUE(set.Add("a"));
    EXPECT_FALSE(set.Add("a"));
    EXPECT_TRUE(set.Contains("a"));
}

}  // namespace
}  // namespace ly
