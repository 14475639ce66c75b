/*
 * Implements the changes to the object kinds, checking values against the declared types before
 * storing them. A refused value throws while the container is still untouched. Sets and maps keep
 * plain vectors in insertion order and search them with SameValue, so each lookup is linear, and
 * filling one through Add or Set is quadratic in its size. AppendDistinct avoids that cost and
 * leaves uniqueness to its caller.
 */
#include "foundation/save/saved_objects.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/save/saved_codec.h"

namespace ly {
namespace {

void CheckSlot(const SavedValue& value, const SavedType& slot) {
    if (!Conforms(value, slot)) ThrowSavedTypeError(value, slot);
}

}  // namespace

void ListObject::Check(const SavedValue& value) const { CheckSlot(value, ElementType()); }

void ListObject::Add(SavedValue value) {
    Check(value);
    _items.push_back(std::move(value));
}

void ListObject::Insert(std::size_t index, SavedValue value) {
    // An index equal to the size is allowed and appends, while RemoveAt refuses it because no item
    // is there to erase.
    if (index > _items.size()) throw std::out_of_range("list index out of range");
    Check(value);
    _items.insert(_items.begin() + std::ptrdiff_t(index), std::move(value));
}

void ListObject::Set(std::size_t index, SavedValue value) {
    Check(value);
    // at() throws std::out_of_range past the end; since the type check ran first, a call wrong in
    // both ways reports the type.
    _items.at(index) = std::move(value);
}

void ListObject::RemoveAt(std::size_t index) {
    if (index >= _items.size()) throw std::out_of_range("list index out of range");
    _items.erase(_items.begin() + std::ptrdiff_t(index));
}

bool SetObject::Contains(const SavedValue& value) const {
    return std::any_of(_items.begin(), _items.end(),
                       [&](const SavedValue& item) { return SameValue(item, value); });
}

bool SetObject::Add(SavedValue value) {
    CheckSlot(value, ElementType());
    if (Contains(value)) return false;
    _items.push_back(std::move(value));
    return true;
}

bool SetObject::Remove(const SavedValue& value) {
    auto it = std::find_if(_items.begin(), _items.end(),
                           [&](const SavedValue& item) { return SameValue(item, value); });
    if (it == _items.end()) return false;
    _items.erase(it);
    return true;
}

// The type is still checked. If a duplicate did get in, Remove would take out only the first copy.
void SetObject::AppendDistinct(SavedValue value) {
    CheckSlot(value, ElementType());
    _items.push_back(std::move(value));
}

// The result points into _entries, so adding a key, removing one or clearing the map can leave it
// dangling.
const SavedValue* MapObject::Find(const SavedValue& key) const {
    for (const auto& entry : _entries)
        if (SameValue(entry.first, key)) return &entry.second;
    return nullptr;
}

void MapObject::Set(SavedValue key, SavedValue value) {
    // Null is refused whatever the key type, before the slot check has a say.
    if (IsNull(key)) throw SavedTypeError("a map key cannot be null");
    CheckSlot(key, KeyType());
    CheckSlot(value, ValueType());
    for (auto& entry : _entries) {
        if (SameValue(entry.first, key)) {
            // Only the value changes: the entry keeps its first key object and its place in the
            // order.
            entry.second = std::move(value);
            return;
        }
    }
    _entries.emplace_back(std::move(key), std::move(value));
}

// With a repeated key, Find would return the earlier entry and hide the later one.
void MapObject::AppendDistinct(SavedValue key, SavedValue value) {
    if (IsNull(key)) throw SavedTypeError("a map key cannot be null");
    CheckSlot(key, KeyType());
    CheckSlot(value, ValueType());
    _entries.emplace_back(std::move(key), std::move(value));
}

void ArrayObject::Add(SavedValue value) {
    CheckSlot(value, ElementType());
    _items.push_back(std::move(value));
}

void ForeignRecord::Add(Member member) {
    // A member naming a class the game does not know holds whatever that class was read as.
    if (member.type->Kind() != SavedKind::Foreign) CheckSlot(member.value, *member.type);
    _members.push_back(std::move(member));
}

bool MapObject::Remove(const SavedValue& key) {
    auto it = std::find_if(_entries.begin(), _entries.end(),
                           [&](const Entry& e) { return SameValue(e.first, key); });
    if (it == _entries.end()) return false;
    _entries.erase(it);
    return true;
}

}  // namespace ly
