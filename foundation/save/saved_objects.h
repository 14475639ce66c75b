#pragma once
// The object kinds as the stores and file formats see them: lists, sets and maps that hold
// SavedValues checked against their element types, and the base of the game records. Features use
// the typed handles of saved_collections.h and the records of saved_record.h instead.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "foundation/save/saved_type.h"

namespace ly {

// A game record: a class that declares its saved name and fields (see saved_record.h).
class SavedRecord : public SavedObject {
public:
    virtual const RecordInfo& Info() const = 0;
    const SavedType& Type() const override { return Info().Type(); }
};

// An ordered list (saved as the platform's generic list).
class ListObject final : public SavedObject {
public:
    explicit ListObject(const SavedType& elementType) : _type(&SavedType::ListOf(elementType)) {}
    const SavedType& Type() const override { return *_type; }
    const SavedType& ElementType() const { return _type->Element(); }

    const std::vector<SavedValue>& Items() const { return _items; }
    std::size_t Count() const { return _items.size(); }
    const SavedValue& At(std::size_t index) const { return _items.at(index); }
    // These throw SavedTypeError for a value of another type.
    void Add(SavedValue value);
    void Insert(std::size_t index, SavedValue value);
    void Set(std::size_t index, SavedValue value);
    void RemoveAt(std::size_t index);
    void Clear() { _items.clear(); }

private:
    void Check(const SavedValue& value) const;
    const SavedType* _type;
    std::vector<SavedValue> _items;
};

// A set of distinct values in insertion order (saved as the platform's hash set).
class SetObject final : public SavedObject {
public:
    explicit SetObject(const SavedType& elementType) : _type(&SavedType::SetOf(elementType)) {}
    const SavedType& Type() const override { return *_type; }
    const SavedType& ElementType() const { return _type->Element(); }

    const std::vector<SavedValue>& Items() const { return _items; }
    std::size_t Count() const { return _items.size(); }
    bool Contains(const SavedValue& value) const;
    // False when the value was there already.
    bool Add(SavedValue value);
    bool Remove(const SavedValue& value);
    void Clear() { _items.clear(); }
    // For readers that have checked distinctness themselves: skips the search.
    void AppendDistinct(SavedValue value);

private:
    const SavedType* _type;
    std::vector<SavedValue> _items;
};

// A map with unique non-null keys in insertion order (saved as the platform's generic dictionary).
class MapObject final : public SavedObject {
public:
    using Entry = std::pair<SavedValue, SavedValue>;
    MapObject(const SavedType& keyType, const SavedType& valueType)
        : _type(&SavedType::MapOf(keyType, valueType)) {}
    const SavedType& Type() const override { return *_type; }
    const SavedType& KeyType() const { return _type->Element(); }
    const SavedType& ValueType() const { return _type->MapValue(); }

    const std::vector<Entry>& Entries() const { return _entries; }
    std::size_t Count() const { return _entries.size(); }
    const SavedValue* Find(const SavedValue& key) const;
    // Inserts or replaces.
    void Set(SavedValue key, SavedValue value);
    bool Remove(const SavedValue& key);
    void Clear() { _entries.clear(); }
    // For readers that have checked the keys' distinctness themselves: skips the search.
    void AppendDistinct(SavedValue key, SavedValue value);

private:
    const SavedType* _type;
    std::vector<Entry> _entries;
};

// A plain array of the format, of fixed length (saved as the array it was read from).
class ArrayObject final : public SavedObject {
public:
    explicit ArrayObject(const SavedType& elementType) : _type(&SavedType::ArrayOf(elementType)) {}
    const SavedType& Type() const override { return *_type; }
    const SavedType& ElementType() const { return _type->Element(); }
    const std::vector<SavedValue>& Items() const { return _items; }
    // Throws SavedTypeError for an element of another type.
    void Add(SavedValue value);
    void Clear() { _items.clear(); }

private:
    const SavedType* _type;
    std::vector<SavedValue> _items;
};

// An object of a class the game does not know, kept member for member, with each member's declared
// type, so that it is written back as it was read.
class ForeignRecord final : public SavedObject {
public:
    struct Member {
        std::string name;
        // A value kind, string, object, an array type, or the class the member names (a known
        // type, or a foreign one).
        const SavedType* type;
        SavedValue value;
    };
    // `inlineValue`: a value type written where it is held rather than referenced.
    ForeignRecord(const SavedType& type, bool inlineValue) : _type(&type), _inline(inlineValue) {}
    const SavedType& Type() const override { return *_type; }
    bool InlineValue() const { return _inline; }
    const std::vector<Member>& Members() const { return _members; }
    // Throws SavedTypeError when the value does not fit the member's type.
    void Add(Member member);
    void Clear() { _members.clear(); }

private:
    const SavedType* _type;
    bool _inline;
    std::vector<Member> _members;
};

// Calls `visit` with every value an object holds directly (elements, keys and values, fields).
template <typename Visit>
void ForEachHeldValue(const SavedObject& object, Visit&& visit) {
    switch (object.Type().Kind()) {
        case SavedKind::List:
            for (const auto& item : static_cast<const ListObject&>(object).Items()) visit(item);
            break;
        case SavedKind::Set:
            for (const auto& item : static_cast<const SetObject&>(object).Items()) visit(item);
            break;
        case SavedKind::Map:
            for (const auto& [key, value] : static_cast<const MapObject&>(object).Entries()) {
                visit(key);
                visit(value);
            }
            break;
        case SavedKind::Record: {
            const auto& record = static_cast<const SavedRecord&>(object);
            for (const auto& field : record.Info().Fields()) visit(field.get(record));
            break;
        }
        case SavedKind::Array:
            for (const auto& item : static_cast<const ArrayObject&>(object).Items()) visit(item);
            break;
        case SavedKind::Foreign:
            for (const auto& member : static_cast<const ForeignRecord&>(object).Members())
                visit(member.value);
            break;
        default: break;
    }
}

}  // namespace ly
