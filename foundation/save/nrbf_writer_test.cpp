/*
 * Pins the bytes the stream writer produces, so a change to record layout, metadata or ordering
 * shows up as a failed comparison. Streams are built in memory from a small store or a single
 * record, then turned into hex text. A short stream is compared whole, a long one by size and
 * SHA-256 digest, and the empty store by searching for the fragments that matter.
 */
#include "foundation/save/nrbf_writer.h"

#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <cstdio>

namespace ly {
namespace {

// Declaration order sets the order of names and values in the stream, so reordering the Add calls
// breaks the golden bytes below.
struct ExampleCell : SavedRecordOf<ExampleCell> {
    static constexpr const char* SavedName = "Example.Cell";
    int x = 0, y = 0, iconIndex = 0;
    static void DeclareFields(FieldList<ExampleCell>& f) {
        f.Add("x", &ExampleCell::x).Add("y", &ExampleCell::y).Add("iconIndex", &ExampleCell::iconIndex);
    }
};

std::string Sha256Hex(const std::string& bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    std::string hex;
    // Two hex digits plus the terminator that snprintf writes.
    char buffer[3];
    for (unsigned char byte : digest) {
        std::snprintf(buffer, sizeof buffer, "%02x", byte);
        hex += buffer;
    }
    return hex;
}

std::string Hex(const std::string& bytes) {
    std::string hex;
    char buffer[3];
    // The unsigned type matters: where char is signed, byte 80 would widen to ffffff80 and be cut
    // to "ff".
    for (unsigned char byte : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02x", byte);
        hex += buffer;
    }
    return hex;
}

// Golden streams worked out from the format's layouts and checked against the platform serializer.
TEST(NrbfWriterTest, OneEntryStoreMatchesTheReferenceBytes) {
    DataDict data;
    data.SetData("a", 5);
    std::string bytes = WriteNrbfStore(data);
    // Checked apart from the digest, because a wrong size hints at what changed while a wrong
    // digest does not.
    EXPECT_EQ(bytes.size(), 1730u);
    EXPECT_EQ(Sha256Hex(bytes), "8b9a053359d900081ec0208e0557900945632aea75d47ecd718f3f6e18b30a4c");
}

TEST(NrbfWriterTest, RecordRootMatchesTheReferenceBytes) {
    ExampleCell cell;
    cell.x = 1;
    cell.y = 2;
    cell.iconIndex = 3;
    std::string bytes = WriteNrbfObject(cell);
    EXPECT_EQ(Hex(bytes),
              "0001000000ffffffff01000000000000000c020000003f"
              "4c696e6b796172642c2056657273696f6e3d312e302e302e302c2043756c747572653d6e65757472616c2c20507562"
              "6c69634b"
              "6579546f6b656e3d6e756c6c"
              "05010000000c4578616d706c652e43656c6c03000000017801790969636f6e496e6465780000000808080200000001"
              "00000002"
              "000000030000000b");
}

TEST(NrbfWriterTest, EmptyStoreUsesTheThreeMemberDictionary) {
    std::string hex = Hex(WriteNrbfStore(DataDict()));
    // Three members (no KeyValuePairs), typed Primitive, SystemClass, Primitive.
    EXPECT_NE(hex.find("03000000"
                       "0756657273696f6e"
                       "08436f6d7061726572"
                       "084861736853697a65"
                       "000300"),
              std::string::npos);
    // Version 0, Comparer -> 4, HashSize 0, then the member-less comparer record and MessageEnd.
    EXPECT_NE(hex.find("00000000"
                       "0904000000"
                       "00000000"
                       "0404000000"),
              std::string::npos);
    // Ten hex digits are the last five bytes: the comparer's zero member count, then 0b for
    // MessageEnd.
    EXPECT_EQ(hex.substr(hex.size() - 10), "000000000b");
}

}  // namespace
}  // namespace ly
