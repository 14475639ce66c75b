// The binary reader against damaged and hostile streams: every one is rejected (the store then
// starts empty) without a crash or an allocation sized by the stream; and the oddities that real
// serializers produce are read.

#include <gtest/gtest.h>

#include "foundation/save/nrbf_bytes.h"
#include "foundation/save/nrbf_reader.h"
#include "foundation/save/nrbf_writer.h"
#include "foundation/save/save_test_records.h"

namespace ly {
namespace {

using namespace save_test;

// The one-entry store {"a": 5}; offsets below are those of its 1 730 bytes.
std::string OneEntryStream() {
    DataDict data;
    data.SetData("a", 5);
    return WriteNrbfStore(data);
}
// These hold only while the writer lays the store out this way, so a change in its output means
// measuring them again. Two can be counted by hand: the major version follows a record byte and
// two 4-byte ids (1 + 4 + 4 = 9), and the library name's length follows the 17-byte header, a
// record byte and a 4-byte id (17 + 1 + 4 = 0x16).
constexpr std::size_t kLibraryNameLength = 0x16, kComparerReference = 0x41a, kComparerId = 0x428,
                      kPairArray = 0x4c4, kValueType = 0x6bb, kMajorVersion = 9;

// The new text may be longer than what it replaces: five length bytes put over one shift the rest
// of the stream by four. Later offsets hold only when both sizes are equal.
std::string Patched(std::string bytes, std::size_t offset, const std::string& with,
                    std::size_t replaced = 1) {
    return bytes.replace(offset, replaced, with);
}

std::string ReplacedAll(std::string bytes, const std::string& from, const std::string& to) {
    // The search goes on after the inserted text, so a replacement that contains the searched text
    // can't loop for ever.
    for (auto at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
        bytes.replace(at, from.size(), to);
    return bytes;
}

std::string Header() {
    // The length is given because the literal is full of zero bytes, which would otherwise end the
    // string at once. It is one record byte and four 4-byte numbers: root id 1, header id -1,
    // major version 1, minor version 0.
    return std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00", 17);
}

std::string Int32(std::int32_t value) {
    ByteWriter out;
    out.I32(value);
    return out.Bytes();
}

TEST(NrbfDamageTest, EveryTruncationIsRejected) {
    DataDict data;
    auto board = std::make_shared<Board>();
    board->cells = SavedList<std::shared_ptr<Cell>>::New();
    board->cells.Add(Cell::Make(1, 2, 3));
    data.SetData("board", SavedCodec<std::shared_ptr<Board>>::ToValue(board));
    data.SetData("set", SavedCodec<SavedSet<std::string>>::ToValue(SavedSet<std::string>::New()));
    data.SetData("a", 5);
    std::string stream = WriteNrbfStore(data);
    // Runs from the empty prefix to the one that lacks just the last byte, the end record. The
    // store holds a record, a list, a set and a plain number so that the cuts fall inside many
    // kinds of record.
    for (std::size_t length = 0; length < stream.size(); ++length)
        EXPECT_THROW(ReadNrbfStore(stream.substr(0, length)), std::exception) << "cut at " << length;
}

TEST(NrbfDamageTest, HostileStreamsAreRejected) {
    const std::string stream = OneEntryStream();
    // Guards for the offsets: if the layout moved, the patches below would hit other bytes and the
    // cases would no longer test what their names say.
    ASSERT_EQ(stream[kPairArray], '\x07');
    ASSERT_EQ(stream[kValueType], '\x08');

    DataDict twoKeys;
    twoKeys.SetData("k1", 1);
    twoKeys.SetData("k2", 2);
    DataDict withTime;
    withTime.SetData("t", DateTime::MaxValue());
    std::string timeStream = WriteNrbfStore(withTime);
    // Finds the typed-primitive record (8) with the date-time code (13); two bytes further on, the
    // eight value bytes begin.
    std::size_t timeAt = timeStream.find(std::string("\x08\x0d", 2)) + 2;

    // A class whose only member is an object, each value another such record written inline.
    std::string nested = Header() + "\x0c" + Int32(2) + "\x01L" + "\x05" + Int32(3) + "\x01X" + Int32(1) +
                         "\x01m" + "\x02" + Int32(2);
    // Each record reuses the layout of class 3, whose own member is still being read. The outer
    // object is at depth 0 and record i at depth i + 1, so i = 64 reaches depth 65 and passes the
    // parser's limit of 64.
    for (int i = 0; i < 100; ++i) nested += "\x01" + Int32(4 + i) + Int32(3);
    // A null for the innermost member and the end record complete the stream, so the depth is what
    // the parser objects to.
    nested += "\x0a\x0b";

    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"length with a fifth byte above 7", Patched(stream, kLibraryNameLength, "\xff\xff\xff\xff\x0f")},
        {"length of 2^31-1 bytes", Patched(stream, kLibraryNameLength, "\xff\xff\xff\xff\x07")},
        {"record type 2", Patched(stream, kPairArray, "\x02")},
        {"record type 3", Patched(stream, kPairArray, "\x03")},
        {"record type 21", Patched(stream, kPairArray, "\x15")},
        {"record type 255", Patched(stream, kPairArray, "\xff")},
        {"primitive type 4", Patched(stream, kValueType + 1, "\x04")},
        {"primitive type 17", Patched(stream, kValueType + 1, "\x11")},
        {"major version 2", Patched(stream, kMajorVersion, "\x02")},
        {"reference never defined", Patched(stream, kComparerReference, Int32(99), 4)},
        {"reference to id 0", Patched(stream, kComparerReference, Int32(0), 4)},
        {"id defined twice", Patched(stream, kComparerId, Int32(3), 4)},
        {"key written twice", ReplacedAll(WriteNrbfStore(twoKeys), "k2", "k1")},
        {"date-time beyond year 9999",
         Patched(timeStream, timeAt, std::string("\xff\xff\xff\xff\xff\xff\xff\x3f", 8), 8)},
        {"2^31 slots declared",
         Header() + "\x10" + Int32(2) + Int32(0x7fffffff) + "\x0e" + Int32(0x7fffffff) + "\x0b"},
        {"null run past its array", Header() + "\x10" + Int32(2) + Int32(3) + "\x0d\x04" + "\x0b"},
        {"primitive array longer than the stream",
         Header() + "\x0f" + Int32(2) + Int32(1 << 28) + "\x08" + "\x0b"},
        {"records nested 100 deep", nested},
    };
    // Accepts every std::exception, not just NrbfError; the label names the failing case.
    for (const auto& [what, bytes] : cases) EXPECT_THROW(ReadNrbfStore(bytes), std::exception) << what;
}

TEST(NrbfDamageTest, ListThatHoldsItselfIsRejected) {
    DataDict data;
    auto list = SavedList<SavedValue>::New();
    list.Add(SavedCodec<SavedList<SavedValue>>::ToValue(list));
    data.SetData("loop", SavedCodec<SavedList<SavedValue>>::ToValue(list));
    // Written before Clear, which empties the list as it breaks the loop. ParseGraph by itself
    // accepts such a loop, since it checks only that referenced ids exist, so the error has to
    // come from the step after it.
    std::string bytes = WriteNrbfStore(data);
    list.Clear();  // frees the loop
    EXPECT_THROW(ReadNrbfStore(bytes), NrbfError);
}

TEST(NrbfDamageTest, WhatRealSerializersWriteIsRead) {
    const std::string stream = OneEntryStream();
    DataDict withTime;
    withTime.SetData("t", DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind::Local));
    withTime.SetData("b", true);
    std::string timeStream = WriteNrbfStore(withTime);
    std::size_t timeAt = timeStream.find(std::string("\x08\x0d", 2)) + 2;
    std::size_t boolAt = timeStream.find(std::string("\x08\x01\x01", 3)) + 2;
    // The value is little-endian, so its byte 7 holds the top bits. Setting the upper two makes
    // the kind 3 and leaves the ticks as they were.
    std::string kindThree =
        Patched(timeStream, timeAt + 7, std::string(1, char(timeStream[timeAt + 7] | 0xc0)));

    // The swapped library names are as long as the ones they replace, so the length written before
    // each name still fits.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"bytes after the end record", stream + std::string("\0\0leftover", 10)},
        {"an older runtime's library versions", ReplacedAll(stream, "Version=4.0.0.0", "Version=2.0.0.0")},
        {"another game library name",
         ReplacedAll(stream, "Linkyard, Version=1.0.0.0", "Packages, Version=2.3.4.5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto data = ReadNrbfStore(c.bytes);
        EXPECT_EQ(data->Count(), 1u);
        EXPECT_EQ(data->GetData("a", 0), 5);
    }

    // boolAt still holds in kindThree, because the first patch put one byte in place of one byte.
    auto odd = ReadNrbfStore(Patched(kindThree, boolAt, "\x02"));
    EXPECT_EQ(odd->GetData("t", DateTime()).Kind(), DateTimeKind::Local) << "kind 3 is a local time";
    EXPECT_EQ(odd->GetData("t", DateTime()), DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind::Local));
    EXPECT_TRUE(odd->GetData("b", false)) << "any non-zero byte is true";
}

}  // namespace
}  // namespace ly
