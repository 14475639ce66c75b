#pragma once
// Run-time descriptions of saved types. Every type is interned: two descriptions of the same type are
// the same object, so types compare by address. Enum and record types are found by their saved class
// name, which is how both file readers turn names into types; class names select from what the
// program declared and never load anything.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/save/saved_value.h"

namespace ly {

// The library name the game's records and enums are saved under unless they declare another.
inline constexpr const char* kGameLibrary = "Linkyard, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Byte to Decimal: the format's other primitive kinds, which the game never writes but keeps as
// another writer wrote them (OtherPrimitive). Array: the format's plain arrays. Foreign: a class
// the game does not know, kept member for member (ForeignRecord).
enum class SavedKind {
    Bool,
    Int,
    Float,
    Double,
    DateTime,
    TimeSpan,
    Byte,
    SByte,
    Int16,
    UInt16,
    Int64,
    UInt32,
    UInt64,
    Char,
    Decimal,
    Enum,
    String,
    Object,
    List,
    Set,
    Map,
    Record,
    Array,
    Foreign
};

class SavedRecord;
class RecordInfo;

class SavedType {
public:
    SavedKind Kind() const { return _kind; }
    // Saved class name and library of an enum or a record.
    const std::string& Name() const { return _name; }
    const std::string& Library() const { return _library; }
    // Element of a list, set or array; key of a map.
    const SavedType& Element() const { return *_element; }
    const SavedType& MapValue() const { return *_value; }
    const RecordInfo& Record() const { return *_record; }
    bool IsOtherPrimitive() const { return _kind >= SavedKind::Byte && _kind <= SavedKind::Decimal; }
    // Lists, sets, maps, records, arrays and foreign classes: shared objects.
    bool IsObjectKind() const { return _kind >= SavedKind::List; }
    std::string Describe() const;

    static const SavedType& Bool();
    static const SavedType& Int();
    static const SavedType& Float();
    static const SavedType& Double();
    static const SavedType& DateTime();
    static const SavedType& TimeSpan();
    static const SavedType& String();
    static const SavedType& Object();
    // One of the kinds Byte to Decimal.
    static const SavedType& OtherPrimitive(SavedKind kind);
    static const SavedType& ArrayOf(const SavedType& element);
    // A class the game does not know, by its name and library (empty for the platform's own).
    static const SavedType& Foreign(const std::string& name, const std::string& library);
    static const SavedType& ListOf(const SavedType& element);
    static const SavedType& SetOf(const SavedType& element);
    static const SavedType& MapOf(const SavedType& key, const SavedType& value);
    // The enum type saved under `name`, created at first mention.
    static const SavedType& Enum(const std::string& name, const std::string& library = kGameLibrary);
    // The enum or record type declared under `name`, or nullptr.
    static const SavedType* FindNamed(const std::string& name);
    // Whether a file reader may create an enum type for an unknown `name`: a plain dotted name
    // outside the platform's namespace, while fewer than a fixed number exist (hostile files).
    static bool CanCreateEnum(const std::string& name);

private:
    friend class RecordInfo;
    SavedType(SavedKind kind, std::string name, std::string library, const SavedType* element,
              const SavedType* value, const RecordInfo* record)
        : _kind(kind),
          _name(std::move(name)),
          _library(std::move(library)),
          _element(element),
          _value(value),
          _record(record) {}

    SavedKind _kind;
    std::string _name;
    std::string _library;
    const SavedType* _element;
    const SavedType* _value;
    const RecordInfo* _record;
};

// One saved field of a record: its member name in the file, its type and how to reach it.
struct SavedField {
    std::string name;
    const SavedType* type;
    std::function<SavedValue(const SavedRecord&)> get;
    // Throws SavedTypeError when the value does not fit the field.
    std::function<void(SavedRecord&, const SavedValue&)> set;
};

// A record type's saved name, library, fields in declaration order and factory.
class RecordInfo {
public:
    using Factory = std::function<std::shared_ptr<SavedRecord>()>;
    using FieldBuilder = std::function<std::vector<SavedField>()>;

    // Declares a record type once; the field list is built at first use so that records may hold
    // lists of themselves.
    static const RecordInfo& Declare(const std::string& name, const std::string& library, Factory factory,
                                     FieldBuilder fields);

    const std::string& Name() const { return _name; }
    const std::string& Library() const { return _library; }
    const SavedType& Type() const { return *_type; }
    const std::vector<SavedField>& Fields() const;
    const SavedField* FindField(const std::string& name) const;
    std::shared_ptr<SavedRecord> Create() const { return _factory(); }

private:
    RecordInfo() = default;
    std::string _name;
    std::string _library;
    const SavedType* _type = nullptr;
    Factory _factory;
    FieldBuilder _builder;
    mutable std::vector<SavedField> _fields;
    mutable bool _built = false;
};

}  // namespace ly
