#pragma once
// Record and type codes of the binary save format, shared by its writer and reader.

#include <cstdint>

namespace ly::nrbf {

enum Record : std::uint8_t {
    kHeader = 0,
    kClassWithId = 1,
    kSystemClassWithMembersAndTypes = 4,
    kClassWithMembersAndTypes = 5,
    kBinaryObjectString = 6,
    kBinaryArray = 7,
    kMemberPrimitiveTyped = 8,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kBinaryLibrary = 12,
    kObjectNullMultiple256 = 13,
    kObjectNullMultiple = 14,
    kArraySinglePrimitive = 15,
    kArraySingleObject = 16,
    kArraySingleString = 17,
};

enum BinaryType : std::uint8_t {
    kPrimitive = 0,
    kString = 1,
    kObject = 2,
    kSystemClass = 3,
    kClass = 4,
    kObjectArray = 5,
    kStringArray = 6,
    kPrimitiveArray = 7,
};

enum Primitive : std::uint8_t {
    kBoolean = 1,
    kByte = 2,
    kChar = 3,
    kDecimal = 5,
    kDouble = 6,
    kInt16 = 7,
    kInt32 = 8,
    kInt64 = 9,
    kSByte = 10,
    kSingle = 11,
    kTimeSpan = 12,
    kDateTime = 13,
    kUInt16 = 14,
    kUInt32 = 15,
    kUInt64 = 16,
};

// Byte size of a fixed-size primitive; 0 for Char and Decimal (variable) and for invalid codes.
inline int PrimitiveSize(std::uint8_t code) {
    switch (code) {
        case kBoolean:
        case kByte:
        case kSByte: return 1;
        case kInt16:
        case kUInt16: return 2;
        case kInt32:
        case kUInt32:
        case kSingle: return 4;
        case kInt64:
        case kUInt64:
        case kDouble:
        case kTimeSpan:
        case kDateTime: return 8;
        default: return 0;
    }
}

inline bool IsValidPrimitive(std::uint8_t code) { return code >= 1 && code <= 16 && code != 4; }

}  // namespace ly::nrbf
