#pragma once
// The platform's type and library names for saved types, as the binary format records them, and the
// way back from a recorded name to a saved type.

#include <cstdint>
#include <string>

#include "foundation/save/saved_type.h"

namespace ly::nrbf {

inline constexpr const char* kMscorlib =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr const char* kSystemCore =
    "System.Core, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr const char* kDataDictName = "Packs.DataManager.BaseDataStorage.DataDict";

// Full type name: "System.Int32", "System.Collections.Generic.List`1[[System.Int32, mscorlib, ...]]".
std::string TypeName(const SavedType& type);
// The library the type lives in (mscorlib, System.Core or the record's or enum's own).
std::string LibraryOf(const SavedType& type);
// KeyValuePair`2[[K...],[V...]] for a map type.
std::string PairName(const SavedType& map);
// The default equality comparer the platform records for a key or element type.
std::string ComparerName(const SavedType& key);

// The primitive code of a value kind (0 for other kinds), and the saved type of a valid code.
std::uint8_t PrimitiveCode(const SavedType& type);
const SavedType& PrimitiveType(std::uint8_t code);

// The saved type a recorded name stands for, or nullptr when the name is not one we know.
// Library versions, cultures and tokens are ignored. An array name ("X[]") is not a saved type.
const SavedType* TypeFromName(const std::string& name);

}  // namespace ly::nrbf
