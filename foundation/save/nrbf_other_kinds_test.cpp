// What the game never writes itself but other writers of the format do: the other primitive kinds,
// plain arrays, classes the game does not know and enums of other libraries. A store holding them is
// read, not reset, and everything is written back as it was.

#include <gtest/gtest.h>

#include "foundation/save/json_format.h"
#include "foundation/save/nrbf_reader.h"
#include "foundation/save/nrbf_writer.h"
#include "foundation/save/save_test_expect.h"

namespace ly {
namespace {

using namespace save_test;

// Builds the expected value of a primitive kind that is held as a type, 64 bits and a text. Signed
// numbers must be given sign-extended, the form the reader produces: sbyte -5 is
// 0xfffffffffffffffb, not 0xfb. A decimal keeps its digits in the text and leaves the bits 0.
SavedValue Other(SavedKind kind, std::uint64_t bits, std::string text = {}) {
    return OtherPrimitive{&SavedType::OtherPrimitive(kind), bits, std::move(text)};
}

// The value must hold an array: std::get throws for a value that is no object, but the cast itself
// checks nothing. The items are copied out, so the result may outlive the store.
std::vector<SavedValue> Items(const SavedValue& value) {
    return static_cast<const ArrayObject&>(*std::get<SavedObjectPtr>(value)).Items();
}

// The reference cast throws std::bad_cast when the object is of another class, so a test also
// fails if the reader took the class for one it knows.
const ForeignRecord& Foreign(const SavedValue& value) {
    return dynamic_cast<const ForeignRecord&>(*std::get<SavedObjectPtr>(value));
}

// The result points into the record, so the record must outlive it. A missing name throws instead
// of giving a null that could pass for a saved one.
const SavedValue& MemberOf(const ForeignRecord& record, const std::string& name) {
    for (const auto& member : record.Members())
        if (member.name == name) return member.value;
    throw std::out_of_range(name);
}

// The store the platform's serializer wrote (ReferenceStreams.cs, OtherKinds), as we read it.
void ExpectTheOtherKindsStore(DataDict& read) {
    // A failed ASSERT leaves this helper only; the calling test goes on with its next step.
    ASSERT_EQ(read.Count(), 16u);
    // The numbers sit where a narrower path would show. The long needs more than 32 bits, the
    // ulong is 2^63 + 5, whose last digits a double would lose, and the char 0xe9 takes two bytes
    // in UTF-8.
    const std::pair<const char*, SavedValue> scalars[] = {
        {"long", Other(SavedKind::Int64, std::uint64_t(-1099511627776LL))},
        {"byte", Other(SavedKind::Byte, 200)},
        {"sbyte", Other(SavedKind::SByte, std::uint64_t(-5LL))},
        {"short", Other(SavedKind::Int16, std::uint64_t(-300LL))},
        {"ushort", Other(SavedKind::UInt16, 65000)},
        {"uint", Other(SavedKind::UInt32, 4000000000u)},
        {"ulong", Other(SavedKind::UInt64, 9223372036854775813ull)},
        {"char", Other(SavedKind::Char, 0xe9)},
        {"decimal", Other(SavedKind::Decimal, 0, "-12.50")},
    };
    for (const auto& [key, expected] : scalars) EXPECT_EQ(*read.Find(key), expected) << key;
    EXPECT_EQ(Items(*read.Find("ints")), (std::vector<SavedValue>{1, 2, 3}));
    EXPECT_EQ(Items(*read.Find("chars")),
              (std::vector<SavedValue>{Other(SavedKind::Char, 'a'), Other(SavedKind::Char, 0xdf)}));
    // The default SavedValue is a null and the last item an empty string; the two must stay
    // different.
    EXPECT_EQ(Items(*read.Find("strings")),
              (std::vector<SavedValue>{std::string("a"), SavedValue(), std::string()}));
    std::vector<SavedValue> objects = Items(*read.Find("objects"));
    ASSERT_EQ(objects.size(), 5u);
    EXPECT_EQ(objects[3], SavedCodec<Star>::ToValue(Star::Rare));
    EXPECT_EQ(objects[4], Other(SavedKind::Decimal, 0, "2.5"));

    const ForeignRecord& day = Foreign(*read.Find("day"));
    EXPECT_EQ(day.Type().Name(), "System.DayOfWeek");
    EXPECT_EQ(day.Type().Library(), "") << "an enum of the platform's own library";
    EXPECT_EQ(MemberOf(day, "value__"), SavedValue(5));

    const ForeignRecord& stranger = Foreign(*read.Find("stranger"));
    EXPECT_EQ(stranger.Type().Describe(), "class:{Linkyard.SaveTests.Stranger}");
    EXPECT_EQ(MemberOf(stranger, "id"), Other(SavedKind::Int64, 77));
    EXPECT_EQ(Items(MemberOf(stranger, "marks")), (std::vector<SavedValue>{9, 8}));
    const ForeignRecord& spot = Foreign(MemberOf(stranger, "spot"));
    EXPECT_TRUE(spot.InlineValue()) << "a struct is written where it is held";
    EXPECT_EQ(MemberOf(spot, "x"), Other(SavedKind::Int16, std::uint64_t(-2LL)));
    auto cell = SavedCodec<std::shared_ptr<Cell>>::FromValue(MemberOf(stranger, "cell"));
    ASSERT_NE(cell, nullptr) << "a known record inside an unknown one is the known record";
    EXPECT_EQ(cell->iconIndex, 6);
    const ForeignRecord& next = Foreign(MemberOf(stranger, "next"));
    // Equal contents would not be enough here: both members must lead to the one object that the
    // stream defined once and referred to twice.
    EXPECT_EQ(MemberOf(next, "cell"), MemberOf(stranger, "cell")) << "still one shared cell";
}

TEST(NrbfOtherKindsTest, TheReferenceStoreOfOtherKindsIsReadWholeAndWrittenBackTheSame) {
    std::string stream = Fixture("other_kinds.bin");
    ASSERT_FALSE(stream.empty()) << "run the tests from the source folder";
    auto read = ReadNrbfStore(stream);
    ExpectTheOtherKindsStore(*read);
    // Reading our own output again shows that the writer keeps what the reader took in, not just
    // that the reader copes with the fixture.
    auto again = ReadNrbfStore(WriteNrbfStore(*read));
    ExpectTheOtherKindsStore(*again);
    auto throughJson = ReadJsonStore(WriteJsonStore(*read));
    ExpectTheOtherKindsStore(*throughJson);
    // Comparing two streams from the same writer covers what the checks above leave out, such as
    // member order and declared types.
    EXPECT_EQ(WriteNrbfStore(*throughJson), WriteNrbfStore(*read));
}

// An unknown class keeps its name, library, member names and member types: renamed back to a class
// the game knows, the rewritten stream reads as that class.
TEST(NrbfOtherKindsTest, AnUnknownClassIsWrittenBackMemberForMember) {
    DataDict data;
    data.SetData("cell", SavedCodec<std::shared_ptr<Cell>>::ToValue(Cell::Make(1, 2, 3)));
    std::string stream = WriteNrbfStore(data);
    // Both names must have the same length, because strings in the stream carry a length prefix
    // that this replacement leaves alone. The search resumes behind the replaced text, so it ends
    // even if the new name contains the old one.
    auto renamed = [](std::string bytes, const std::string& from, const std::string& to) {
        for (std::size_t at = bytes.find(from); at != std::string::npos;
             at = bytes.find(from, at + to.size()))
            bytes.replace(at, from.size(), to);
        return bytes;
    };
    // With one name changed the type lookup finds nothing, so the cell arrives as a foreign
    // record.
    auto read = ReadNrbfStore(renamed(stream, "SaveTests.Cell", "SaveTests.Cemm"));
    const ForeignRecord& stranger = Foreign(*read->Find("cell"));
    EXPECT_EQ(stranger.Type().Library(), kGameLibrary);
    auto back = ReadNrbfStore(renamed(WriteNrbfStore(*read), "SaveTests.Cemm", "SaveTests.Cell"));
    auto cell = back->GetData("cell", std::shared_ptr<Cell>());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->x, 1);
    EXPECT_EQ(cell->y, 2);
    EXPECT_EQ(cell->iconIndex, 3);
}

TEST(NrbfOtherKindsTest, AnEnumOfAnotherLibraryKeepsItsLibraryThroughTheJsonForm) {
    const std::string library = "Elsewhere, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null";
    DataDict data;
    // The enum type is made from a name and a library alone; no C++ enum stands behind it.
    data.SetData("mood", EnumValue{&SavedType::Enum("Elsewhere.Mood", library), 2});
    std::string json = WriteJsonStore(data);
    EXPECT_NE(json.find("enum:Elsewhere.Mood@{" + library + "}"), std::string::npos) << json;
    auto read = ReadJsonStore(json);
    const auto& mood = std::get<EnumValue>(*read->Find("mood"));
    EXPECT_EQ(mood.type->Library(), library);
    // The library has to survive the JSON text, since the writer takes it from the type that
    // ReadJsonStore rebuilt.
    EXPECT_NE(WriteNrbfStore(*read).find(library), std::string::npos)
        << "the binary form names the library too";
}

}  // namespace
}  // namespace ly
