/*
 * Gives typed access to saved objects whose elements are held as untyped SavedValues. A handle
 * holds just a shared pointer; each write encodes through SavedCodec and each read decodes again,
 * so no typed copy exists that could drift from the stored one. The codecs at the end let handles
 * themselves be elements, record fields or store values, which is how collections nest. Going back
 * from a SavedValue to a handle checks the object's type once, and later reads still check each
 * element through its own codec.
 */
#pragma once
// Typed handles on the shared saved collections. A handle is a small value that shares its object:
// copies see the same elements, and a list read from a store is the stored entry itself.
//     auto pets = store.GetData("PetAliveData" + id, SavedList<std::shared_ptr<PetAliveData>>::New());
//     pets.Add(std::make_shared<PetAliveData>());   // in the store now; written at the next save
// A default-constructed handle is null (a stored null reads back as one).

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "foundation/save/saved_codec.h"
#include "foundation/save/saved_objects.h"

namespace ly {

// Iterates a vector of SavedValues, yielding each as T.
template <typename T, typename It>
class SavedValueIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = T;

    explicit SavedValueIterator(It it) : _it(it) {}
    // Decodes at every dereference and returns by value, so assigning to the result leaves the
    // stored element alone; use Set on the list instead. An element that T's codec refuses raises
    // its type error here, not when the loop starts.
    T operator*() const { return SavedCodec<T>::FromValue(*_it); }
    SavedValueIterator& operator++() {
        ++_it;
        return *this;
    }
    bool operator==(const SavedValueIterator& other) const { return _it == other._it; }

private:
    It _it;
};

template <typename T>
class SavedList {
public:
    using Iterator = SavedValueIterator<T, std::vector<SavedValue>::const_iterator>;

    SavedList() = default;
    explicit SavedList(std::shared_ptr<ListObject> object) : _object(std::move(object)) {}
    // Gives an empty list, which is not the same as a null handle: this one can take elements at
    // once.
    static SavedList New() { return SavedList(std::make_shared<ListObject>(SavedCodec<T>::Type())); }

    // Test this first when a handle may be null, for example after reading a stored null.
    // Counting, element access, changes and iteration all go through _object without a check.
    explicit operator bool() const { return _object != nullptr; }
    const std::shared_ptr<ListObject>& Object() const { return _object; }
    // Compares identity, not contents: two separate lists both holding 1, 2 are unequal, a handle
    // equals its copy, and two null handles are equal.
    bool operator==(const SavedList& other) const { return _object == other._object; }

    std::size_t Count() const { return _object->Count(); }
    bool Empty() const { return _object->Count() == 0; }
    T operator[](std::size_t index) const { return SavedCodec<T>::FromValue(_object->At(index)); }
    void Set(std::size_t index, const T& value) { _object->Set(index, SavedCodec<T>::ToValue(value)); }
    void Add(const T& value) { _object->Add(SavedCodec<T>::ToValue(value)); }
    void Insert(std::size_t index, const T& value) { _object->Insert(index, SavedCodec<T>::ToValue(value)); }
    void RemoveAt(std::size_t index) { _object->RemoveAt(index); }
    // Index of the first equal element, or -1.
    int IndexOf(const T& value) const {
        // Encoded once and compared in saved form, so T needs no equality operator of its own.
        auto wanted = SavedCodec<T>::ToValue(value);
        const auto& items = _object->Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (SameValue(items[i], wanted)) return int(i);
        return -1;
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    // Removes the first equal element.
    bool Remove(const T& value) {
        // With 5, 7, 5 stored, Remove(5) finds index 0, leaves 7, 5 and returns true; the later
        // duplicate stays.
        int index = IndexOf(value);
        if (index >= 0) _object->RemoveAt(std::size_t(index));
        return index >= 0;
    }
    void Clear() { _object->Clear(); }

    // Wraps iterators of the object's own vector, so adding or removing elements during a loop,
    // even through another handle on the same list, can invalidate it.
    Iterator begin() const { return Iterator(_object->Items().begin()); }
    Iterator end() const { return Iterator(_object->Items().end()); }

private:
    std::shared_ptr<ListObject> _object;
};

// Shares its object and treats null as SavedList does, but leaves matching to SetObject: values
// are encoded and handed over, and the results of Add and Remove are passed back unchanged. There
// is no access by index.
template <typename T>
class SavedSet {
public:
    using Iterator = SavedValueIterator<T, std::vector<SavedValue>::const_iterator>;

    SavedSet() = default;
    explicit SavedSet(std::shared_ptr<SetObject> object) : _object(std::move(object)) {}
    static SavedSet New() { return SavedSet(std::make_shared<SetObject>(SavedCodec<T>::Type())); }

    explicit operator bool() const { return _object != nullptr; }
    const std::shared_ptr<SetObject>& Object() const { return _object; }
    bool operator==(const SavedSet& other) const { return _object == other._object; }

    std::size_t Count() const { return _object->Count(); }
    bool Contains(const T& value) const { return _object->Contains(SavedCodec<T>::ToValue(value)); }
    bool Add(const T& value) { return _object->Add(SavedCodec<T>::ToValue(value)); }
    bool Remove(const T& value) { return _object->Remove(SavedCodec<T>::ToValue(value)); }
    void Clear() { _object->Clear(); }

    Iterator begin() const { return Iterator(_object->Items().begin()); }
    Iterator end() const { return Iterator(_object->Items().end()); }

private:
    std::shared_ptr<SetObject> _object;
};

// Keys and values pass through separate codecs, so a lookup encodes the key and decodes just the
// value it finds.
template <typename K, typename V>
class SavedMap {
public:
    SavedMap() = default;
    explicit SavedMap(std::shared_ptr<MapObject> object) : _object(std::move(object)) {}
    static SavedMap New() {
        return SavedMap(std::make_shared<MapObject>(SavedCodec<K>::Type(), SavedCodec<V>::Type()));
    }

    explicit operator bool() const { return _object != nullptr; }
    const std::shared_ptr<MapObject>& Object() const { return _object; }
    bool operator==(const SavedMap& other) const { return _object == other._object; }

    std::size_t Count() const { return _object->Count(); }
    bool ContainsKey(const K& key) const { return _object->Find(SavedCodec<K>::ToValue(key)) != nullptr; }
    // Empty means the key is absent. A stored null is still an entry: with std::string values it
    // comes back as a present, empty string, while with int values it is a type error.
    std::optional<V> TryGet(const K& key) const {
        const SavedValue* value = _object->Find(SavedCodec<K>::ToValue(key));
        if (!value) return std::nullopt;
        return SavedCodec<V>::FromValue(*value);
    }
    void Set(const K& key, const V& value) {
        _object->Set(SavedCodec<K>::ToValue(key), SavedCodec<V>::ToValue(value));
    }
    bool Remove(const K& key) { return _object->Remove(SavedCodec<K>::ToValue(key)); }
    void Clear() { _object->Clear(); }

    // Visits the entries in order as (K, V).
    template <typename Visit>
    void ForEach(Visit&& visit) const {
        // The visitor receives decoded temporaries, so it cannot take them by non-const reference;
        // changing an entry goes through Set.
        for (const auto& [key, value] : _object->Entries())
            visit(SavedCodec<K>::FromValue(key), SavedCodec<V>::FromValue(value));
    }

private:
    std::shared_ptr<MapObject> _object;
};

// Handles: null reads as an empty handle; an object of another element type is a type error.
template <typename Handle, typename Object>
struct HandleCodec {
    static SavedValue ToValue(const Handle& handle) {
        if (!handle) return {};
        // Stores the shared pointer, not a copy of the elements, so later changes through the
        // handle are seen by whoever holds the value.
        return SavedObjectPtr(handle.Object());
    }
    static Handle FromValue(const SavedValue& value, const SavedType& wanted) {
        // Null must be settled first, because the type check below reads through the object.
        if (IsNull(value)) return Handle();
        auto object = UnpackSaved<SavedObjectPtr>(value, wanted);
        // Types are compared by address, so both sides must use the one shared description of a
        // type. The exchange of int and enum allowed for single values does not apply to a
        // collection's type. The cast below has no check of its own and relies on this one.
        if (&object->Type() != &wanted) ThrowSavedTypeError(value, wanted);
        return Handle(std::static_pointer_cast<Object>(object));
    }
};

template <typename T>
struct SavedCodec<SavedList<T>> : HandleCodec<SavedList<T>, ListObject> {
    static const SavedType& Type() { return SavedType::ListOf(SavedCodec<T>::Type()); }
    // Hides the two-argument base version and supplies the wanted type, giving the one-argument
    // form that other codecs call. Type() recurses through the element codec, so
    // SavedList<SavedList<int>> asks for a list of lists of int.
    static SavedList<T> FromValue(const SavedValue& value) {
        return HandleCodec<SavedList<T>, ListObject>::FromValue(value, Type());
    }
};

template <typename T>
struct SavedCodec<SavedSet<T>> : HandleCodec<SavedSet<T>, SetObject> {
    static const SavedType& Type() { return SavedType::SetOf(SavedCodec<T>::Type()); }
    static SavedSet<T> FromValue(const SavedValue& value) {
        return HandleCodec<SavedSet<T>, SetObject>::FromValue(value, Type());
    }
};

template <typename K, typename V>
struct SavedCodec<SavedMap<K, V>> : HandleCodec<SavedMap<K, V>, MapObject> {
    // Key type first, then value type, the same order New passes them in.
    static const SavedType& Type() { return SavedType::MapOf(SavedCodec<K>::Type(), SavedCodec<V>::Type()); }
    static SavedMap<K, V> FromValue(const SavedValue& value) {
        return HandleCodec<SavedMap<K, V>, MapObject>::FromValue(value, Type());
    }
};

}  // namespace ly
