/*
 * Creates the type descriptions that saved values are checked against and hands out one shared
 * object per type. Since equal requests return the same object, types can be compared by address,
 * as the record codec does. Types are made on first request, kept in process-wide tables and not
 * removed, so references to them can be held for the whole run. Records enter through Declare and
 * enums through Enum, under one set of names, while a record's field list is built only when first
 * asked for.
 */
#include "foundation/save/saved_type.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>

namespace ly {
namespace {

// Bound on enum types created from names found in files.
constexpr std::size_t kMaxEnumTypes = 4096;

// Owns the types and record infos through unique_ptr, so their addresses hold while the containers
// grow.
struct TypeTables {
    // The key uses the addresses of the inner types, which works because those are shared objects
    // too: a list of int lists is found through the one list<int>.
    std::map<std::tuple<SavedKind, const SavedType*, const SavedType*>, std::unique_ptr<SavedType>>
        composites;
    // Holds enums and records by name alone; the library is not part of the key, so one name
    // cannot be both.
    std::map<std::string, std::unique_ptr<SavedType>> named;
    std::vector<std::unique_ptr<RecordInfo>> records;
    // Counts the enums made by Enum, whoever asked for them, for the bound in CanCreateEnum.
    std::size_t enumCount = 0;
    std::map<std::pair<std::string, std::string>, std::unique_ptr<SavedType>> foreign;
};

// The tables are built on first use because records declare themselves during start-up, when a
// namespace-scope object in this file might not be constructed yet.
TypeTables& Tables() {
    static TypeTables tables;
    return tables;
}

}  // namespace

// A scalar needs no table entry: the static inside its function is the single object of that type.
#define LY_SCALAR_TYPE(Function, kind)                                                   \
    const SavedType& SavedType::Function() {                                             \
        static const SavedType type(SavedKind::kind, "", "", nullptr, nullptr, nullptr); \
        return type;                                                                     \
    }
LY_SCALAR_TYPE(Bool, Bool)
LY_SCALAR_TYPE(Int, Int)
LY_SCALAR_TYPE(Float, Float)
LY_SCALAR_TYPE(Double, Double)
LY_SCALAR_TYPE(DateTime, DateTime)
LY_SCALAR_TYPE(TimeSpan, TimeSpan)
LY_SCALAR_TYPE(String, String)
LY_SCALAR_TYPE(Object, Object)
#undef LY_SCALAR_TYPE

namespace {
const SavedType& Composite(SavedKind kind, const SavedType* element, const SavedType* value,
                           SavedType* (*make)(SavedKind, const SavedType*, const SavedType*)) {
    // Indexing the map creates an empty slot for a new combination, which is filled once and
    // returned from then on.
    auto& slot = Tables().composites[{kind, element, value}];
    if (!slot) slot.reset(make(kind, element, value));
    return *slot;
}
}  // namespace

const SavedType& SavedType::ListOf(const SavedType& element) {
    return Composite(SavedKind::List, &element, nullptr,
                     [](SavedKind k, const SavedType* e, const SavedType* v) {
                         return new SavedType(k, "", "", e, v, nullptr);
                     });
}

const SavedType& SavedType::SetOf(const SavedType& element) {
    return Composite(SavedKind::Set, &element, nullptr,
                     [](SavedKind k, const SavedType* e, const SavedType* v) {
                         return new SavedType(k, "", "", e, v, nullptr);
                     });
}

const SavedType& SavedType::MapOf(const SavedType& key, const SavedType& value) {
    // The key type goes in the element position, which is why MapObject::KeyType reads Element().
    return Composite(SavedKind::Map, &key, &value, [](SavedKind k, const SavedType* e, const SavedType* v) {
        return new SavedType(k, "", "", e, v, nullptr);
    });
}

const SavedType& SavedType::OtherPrimitive(SavedKind kind) {
    static const auto types = [] {
        std::vector<std::unique_ptr<SavedType>> made;
        // The kinds are made by counting from Byte to Decimal, so the type of a kind sits at its
        // distance from Byte, with Byte at 0. Moving a kind into or out of that range in SavedKind
        // changes what this function accepts.
        for (int k = int(SavedKind::Byte); k <= int(SavedKind::Decimal); ++k)
            made.emplace_back(new SavedType(SavedKind(k), "", "", nullptr, nullptr, nullptr));
        return made;
    }();
    if (kind < SavedKind::Byte || kind > SavedKind::Decimal)
        throw std::logic_error("not another primitive kind");
    return *types[std::size_t(int(kind) - int(SavedKind::Byte))];
}

const SavedType& SavedType::ArrayOf(const SavedType& element) {
    return Composite(SavedKind::Array, &element, nullptr,
                     [](SavedKind k, const SavedType* e, const SavedType* v) {
                         return new SavedType(k, "", "", e, v, nullptr);
                     });
}

// Unlike named types, foreign ones are keyed by name and library, so the same class name in two
// libraries gives two types.
const SavedType& SavedType::Foreign(const std::string& name, const std::string& library) {
    auto& slot = Tables().foreign[{name, library}];
    if (!slot) slot.reset(new SavedType(SavedKind::Foreign, name, library, nullptr, nullptr, nullptr));
    return *slot;
}

// Returns the enum of that name, creating it if needed. For an existing enum the library argument
// is ignored and the first one stays. A name held by a record throws and leaves the record in
// place.
const SavedType& SavedType::Enum(const std::string& name, const std::string& library) {
    auto& tables = Tables();
    auto& slot = tables.named[name];
    if (!slot) {
        slot.reset(new SavedType(SavedKind::Enum, name, library, nullptr, nullptr, nullptr));
        ++tables.enumCount;
    }
    if (slot->Kind() != SavedKind::Enum) throw SavedTypeError("'" + name + "' is a record type, not an enum");
    return *slot;
}

// The result may be an enum or a record, so callers have to look at Kind(). Using find keeps a
// lookup from adding an empty slot.
const SavedType* SavedType::FindNamed(const std::string& name) {
    auto& named = Tables().named;
    auto it = named.find(name);
    return it == named.end() ? nullptr : it->second.get();
}

// Enum applies none of these limits itself, so code that takes names from a file has to ask here
// first. The answer concerns new names: once the bound is reached it is false even for an enum
// that exists, which FindNamed would still return.
bool SavedType::CanCreateEnum(const std::string& name) {
    auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '.' || c == '+';
    };
    // A name of 512 characters passes and one of 513 does not; a space, comma or bracket also
    // rules a name out.
    return !name.empty() && name.size() <= 512 && std::all_of(name.begin(), name.end(), plain) &&
           !name.starts_with("System.") && Tables().enumCount < kMaxEnumTypes;
}

// Inner types are described recursively, so a map from string to a list of int gives
// "map<string,list<int>>". The library is left out, so two foreign types can read the same;
// compare types by address instead.
std::string SavedType::Describe() const {
    switch (_kind) {
        case SavedKind::Bool: return "bool";
        case SavedKind::Int: return "int";
        case SavedKind::Float: return "float";
        case SavedKind::Double: return "double";
        case SavedKind::DateTime: return "datetime";
        case SavedKind::TimeSpan: return "timespan";
        case SavedKind::Byte: return "byte";
        case SavedKind::SByte: return "sbyte";
        case SavedKind::Int16: return "int16";
        case SavedKind::UInt16: return "uint16";
        case SavedKind::Int64: return "int64";
        case SavedKind::UInt32: return "uint32";
        case SavedKind::UInt64: return "uint64";
        case SavedKind::Char: return "char";
        case SavedKind::Decimal: return "decimal";
        case SavedKind::Array: return "array<" + _element->Describe() + ">";
        case SavedKind::Foreign: return "class:{" + _name + "}";
        case SavedKind::String: return "string";
        case SavedKind::Object: return "object";
        case SavedKind::Enum: return "enum:" + _name;
        case SavedKind::Record: return "record:" + _name;
        case SavedKind::List: return "list<" + _element->Describe() + ">";
        case SavedKind::Set: return "set<" + _element->Describe() + ">";
        case SavedKind::Map: return "map<" + _element->Describe() + "," + _value->Describe() + ">";
    }
    return "?";
}

// Registers a record class under a name that neither a record nor an enum has taken, or throws
// std::logic_error. The field builder is stored and not run, because a record may have a field of
// its own type: building here would re-enter RecordInfoOf while its static is still being
// initialised.
const RecordInfo& RecordInfo::Declare(const std::string& name, const std::string& library, Factory factory,
                                      FieldBuilder fields) {
    auto& tables = Tables();
    auto& slot = tables.named[name];
    if (slot) throw std::logic_error("saved class name '" + name + "' is declared twice");
    std::unique_ptr<RecordInfo> info(new RecordInfo());
    info->_name = name;
    info->_library = library;
    info->_factory = std::move(factory);
    info->_builder = std::move(fields);
    // The type keeps a raw pointer to the info, which stays valid below because moving the
    // unique_ptr does not move the RecordInfo.
    slot.reset(new SavedType(SavedKind::Record, name, library, nullptr, nullptr, info.get()));
    info->_type = slot.get();
    tables.records.push_back(std::move(info));
    return *tables.records.back();
}

const std::vector<SavedField>& RecordInfo::Fields() const {
    if (!_built) {
        // Set before the builder runs, so a call back into Fields() for the same record returns
        // the still empty list instead of recursing.
        _built = true;
        _fields = _builder();
    }
    return _fields;
}

// Goes through Fields(), so the first lookup may build the list. Names must match exactly, an
// unknown one gives null, and the pointer stays good because the list is built once.
const SavedField* RecordInfo::FindField(const std::string& name) const {
    for (const auto& field : Fields())
        if (field.name == name) return &field;
    return nullptr;
}

}  // namespace ly
