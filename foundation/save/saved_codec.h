#pragma once
// SavedCodec<T> turns a C++ value into a SavedValue and back, and names T's saved type. Typed reads
// of the stores, the typed collections and record fields all go through it, so the kind rules live
// here: value kinds must match exactly (an int and an int-based enum are interchangeable); object
// kinds accept null (an empty string for std::string, an empty handle or nullptr otherwise).
//
// A saved enum declares its saved class name once, beside the enum:
//     enum class PetStar { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
//     LY_SAVED_ENUM(PetStar, "Packs.PetStar")

#include <cstdint>
#include <string>
#include <type_traits>

#include "foundation/save/saved_type.h"

namespace ly {

template <typename T, typename = void>
struct SavedCodec;  // no saved form for this type

[[noreturn]] void ThrowSavedTypeError(const SavedValue& value, const SavedType& wanted);

template <typename T>
T UnpackSaved(const SavedValue& value, const SavedType& wanted) {
    if (auto* held = std::get_if<T>(&value)) return *held;
    ThrowSavedTypeError(value, wanted);
}

// Value kinds held as themselves.
template <typename T, const SavedType& (*TypeOf)()>
struct ScalarCodec {
    static const SavedType& Type() { return TypeOf(); }
    static SavedValue ToValue(const T& value) { return value; }
    static T FromValue(const SavedValue& value) { return UnpackSaved<T>(value, Type()); }
};

template <>
struct SavedCodec<bool> : ScalarCodec<bool, &SavedType::Bool> {};
template <>
struct SavedCodec<float> : ScalarCodec<float, &SavedType::Float> {};
template <>
struct SavedCodec<double> : ScalarCodec<double, &SavedType::Double> {};
template <>
struct SavedCodec<DateTime> : ScalarCodec<DateTime, &SavedType::DateTime> {};
template <>
struct SavedCodec<TimeSpan> : ScalarCodec<TimeSpan, &SavedType::TimeSpan> {};

template <>
struct SavedCodec<std::int32_t> {
    static const SavedType& Type() { return SavedType::Int(); }
    static SavedValue ToValue(std::int32_t value) { return value; }
    static std::int32_t FromValue(const SavedValue& value) {
        if (auto* e = std::get_if<EnumValue>(&value)) return e->value;
        return UnpackSaved<std::int32_t>(value, Type());
    }
};

template <>
struct SavedCodec<std::string> {
    static const SavedType& Type() { return SavedType::String(); }
    static SavedValue ToValue(const std::string& value) { return value; }
    static std::string FromValue(const SavedValue& value) {
        if (IsNull(value)) return {};
        return UnpackSaved<std::string>(value, Type());
    }
};

// Any value, unchecked: an `object` slot.
template <>
struct SavedCodec<SavedValue> {
    static const SavedType& Type() { return SavedType::Object(); }
    static SavedValue ToValue(const SavedValue& value) { return value; }
    static SavedValue FromValue(const SavedValue& value) { return value; }
};

template <typename E>
struct SavedCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static_assert(std::is_same_v<std::underlying_type_t<E>, std::int32_t> ||
                      std::is_same_v<std::underlying_type_t<E>, int>,
                  "saved enums have a 32-bit int base");
    // Found by argument-dependent lookup: declared by LY_SAVED_ENUM beside the enum.
    static const SavedType& Type() { return SavedEnumType(static_cast<E*>(nullptr)); }
    static SavedValue ToValue(E value) { return EnumValue{&Type(), static_cast<std::int32_t>(value)}; }
    static E FromValue(const SavedValue& value) {
        if (auto* i = std::get_if<std::int32_t>(&value)) return static_cast<E>(*i);
        auto held = UnpackSaved<EnumValue>(value, Type());
        if (held.type != &Type()) ThrowSavedTypeError(value, Type());
        return static_cast<E>(held.value);
    }
};

}  // namespace ly

// Declares the enum's saved type, and registers its name at start-up so that files read before
// any feature touched the enum still find it.
#define LY_SAVED_ENUM(EnumType, savedName)                                     \
    inline const ::ly::SavedType& SavedEnumType(EnumType*) {                   \
        static const ::ly::SavedType& type = ::ly::SavedType::Enum(savedName); \
        return type;                                                           \
    }                                                                          \
    inline const bool lySavedEnumDeclared_##EnumType = (SavedEnumType(static_cast<EnumType*>(nullptr)), true);
