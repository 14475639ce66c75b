#pragma once
// The values a saved-data store holds. Value kinds (bool, int, float, double, date-time, time span,
// enum) are held by value; object kinds (lists, sets, maps, game records) are shared objects, so a
// feature that changes a list it read changes the stored entry. A string is held by value too: the
// stores never depend on two entries sharing one string. The empty variant is null.

#include <compare>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

#include "platform/engine/date_time.h"

namespace ly {

class SavedType;

// A value of a saved enum type: its type (see LY_SAVED_ENUM) and its 32-bit value.
struct EnumValue {
    const SavedType* type = nullptr;
    std::int32_t value = 0;
    bool operator==(const EnumValue&) const = default;
};

// A value of the format's other primitive kinds (Byte, SByte, Int16, UInt16, Int64, UInt32, UInt64,
// Char, Decimal): the game writes none, but keeps those another writer wrote so that they are written
// back the same.
struct OtherPrimitive {
    const SavedType* type = nullptr;
    std::uint64_t bits = 0;  // an integer (a signed one sign-extended), a Char's code point
    std::string text;        // a Decimal, as invariant text ("-12.50")
    bool operator==(const OtherPrimitive&) const = default;
    auto operator<=>(const OtherPrimitive&) const = default;
};

// Base of every object kind: the dynamic collections and the game records.
class SavedObject {
public:
    virtual ~SavedObject() = default;
    virtual const SavedType& Type() const = 0;
};

using SavedObjectPtr = std::shared_ptr<SavedObject>;
using SavedValue = std::variant<std::monostate, bool, std::int32_t, float, double, DateTime, TimeSpan,
                                EnumValue, std::string, SavedObjectPtr, OtherPrimitive>;

inline bool IsNull(const SavedValue& value) { return std::holds_alternative<std::monostate>(value); }

// A typed read or a typed collection met a value of another kind.
class SavedTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The type of a non-null value; nullptr for null.
const SavedType* TypeOfValue(const SavedValue& value);
// Whether `value` may sit in a slot of `slot`'s type: the same type, any value in an object slot, or
// null in a slot of a string or object kind.
bool Conforms(const SavedValue& value, const SavedType& slot);
// Equality as collections use it: value kinds by value, records of one type field by field (their
// object fields by identity), other objects by identity.
bool SameValue(const SavedValue& a, const SavedValue& b);
// A strict total order on values for telling duplicates apart quickly: value kinds by value (floats
// by bit pattern), objects by identity.
struct SavedValueOrder {
    bool operator()(const SavedValue& a, const SavedValue& b) const;
};
// "int", "list<string>", "record:Example.Cell"... for messages and the JSON form.
std::string DescribeValue(const SavedValue& value);

}  // namespace ly
