/*
 * Writes a DataDict, or a single saved object, as a binary stream of records. A writer emits the
 * root first and puts what it refers to into a queue: an object slot receives just a reference,
 * and the record itself follows when Finish reaches it. Nested containers therefore cost no stack,
 * and an object met twice is written once under one id. Strings and value types are the exception
 * and are written where they are held. Ids, libraries and class descriptions are remembered for
 * the whole stream, so a description is spelled out once and then referred to by id.
 */
#include "foundation/save/nrbf_writer.h"

#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/save/nrbf_bytes.h"
#include "foundation/save/nrbf_format.h"
#include "foundation/save/nrbf_names.h"

namespace ly {
namespace {

using namespace nrbf;

// A member's or an array element's type as the member type information records it.
struct TypeInfo {
    BinaryType binary;
    // Set for kPrimitive and kPrimitiveArray, otherwise 0.
    std::uint8_t primitive = 0;
    // Set for kClass and kSystemClass, the two that are recorded by name.
    std::string className;
    std::string library;  // for kClass only
};

// A member as a class record describes it. The values are written after the description, in the
// same order.
struct Member {
    std::string name;
    TypeInfo type;
};

// Declared ahead because SlotInfo and ArrayInfo call each other.
TypeInfo ArrayInfo(const SavedType& element);

TypeInfo SlotInfo(const SavedType& type) {
    // PrimitiveCode gives 0 for kinds that are not primitive, so any other result settles the
    // matter.
    if (auto code = PrimitiveCode(type)) return {kPrimitive, code, {}, {}};
    switch (type.Kind()) {
        case SavedKind::String: return {kString, 0, {}, {}};
        case SavedKind::Foreign:
            // An empty library marks a class of the platform's own library, which the format
            // records by name alone.
            if (type.Library().empty()) return {kSystemClass, 0, type.Name(), {}};
            return {kClass, 0, type.Name(), type.Library()};
        case SavedKind::Array: return ArrayInfo(type.Element());
        case SavedKind::Enum:
        case SavedKind::Record: return {kClass, 0, type.Name(), type.Library()};
        // The set type lives in System.Core and has to name that library. Lists and maps live in
        // mscorlib, which a system class leaves implied.
        case SavedKind::Set: return {kClass, 0, TypeName(type), kSystemCore};
        case SavedKind::List:
        case SavedKind::Map: return {kSystemClass, 0, TypeName(type), {}};
        default: return {kObject, 0, {}, {}};
    }
}

TypeInfo ArrayInfo(const SavedType& element) {
    if (auto code = PrimitiveCode(element)) return {kPrimitiveArray, code, {}, {}};
    if (element.Kind() == SavedKind::String) return {kStringArray, 0, {}, {}};
    if (element.Kind() == SavedKind::Object) return {kObjectArray, 0, {}, {}};
    // Other elements take their own type's description with "[]" added to the name. For a record
    // type, the array is a kClass named after the record plus "[]", in the record's library.
    TypeInfo info = SlotInfo(element);
    info.className += "[]";
    return info;
}

Member Int32Member(const char* name) { return {name, {kPrimitive, kInt32, {}, {}}}; }

// The bucket count the platform's hashed collections report after n insertions.
std::int32_t HashSize(std::size_t count) {
    static const std::int32_t kPrimes[] = {
        3,     7,     17,     37,     89,     197,     431,     919,     1931,     4049,     8419,    17519,
        36353, 75431, 156437, 324449, 672827, 1395263, 2893249, 5999471, 11998949, 23997907, 47995853};
    // Takes the first prime that is not below the count: 5 gives 7, 17 gives 17 and 90 gives 197.
    // Above the last prime the count is just made odd. Callers write 0 for an empty collection
    // themselves.
    for (auto prime : kPrimes)
        if (std::size_t(prime) >= count) return prime;
    return std::int32_t(count | 1);
}

using Pairs = std::vector<std::pair<SavedValue, SavedValue>>;

// A writer serves one stream: call Store or Object once, as Finish moves the bytes out and the ids
// are not reset.
class Writer {
public:
    Writer() {
        _out.U8(kHeader);
        // The header names the root's id, here 1, followed by the header id and the major and
        // minor format version. The root must therefore take the first number from NewId, before
        // any library or string does.
        _out.I32(1);
        _out.I32(-1);
        _out.I32(1);
        _out.I32(0);
    }

    std::string Store(const DataDict& data) {
        std::int32_t rootId = NewId();
        const SavedType& dictType = SavedType::MapOf(SavedType::String(), SavedType::Object());
        // The root class has one member, so its header is followed by exactly one value, the
        // reference to the dictionary.
        ClassHeader(kClassWithMembersAndTypes, rootId, kDataDictName, {{"_dict", SlotInfo(dictType)}},
                    kGameLibrary);
        // The entries are copied into a shared vector, because the dictionary and its pair array
        // are written later, from the queue.
        auto pairs = std::make_shared<Pairs>();
        pairs->reserve(data.Count());
        for (const auto& [key, value] : data.Items()) pairs->emplace_back(key, value);
        // The dictionary is no SavedObject and nothing else can refer to it, so it gets an id
        // directly and no entry in _ids.
        std::int32_t dictId = NewId();
        Reference(dictId);
        _queue.push_back({Pending::Map, dictId, &dictType, nullptr, {}, nullptr, std::move(pairs), {}});
        return Finish();
    }

    std::string Object(const SavedObject& root) {
        // NewId returns 1 here, the id repeated in the next line. Entering the root in _ids lets
        // an object that refers back to it find that id.
        _ids[&root] = NewId();
        _queue.push_back({Pending::Object, 1, nullptr, &root, {}, nullptr, nullptr, {}});
        return Finish();
    }

private:
    // One record still to be written; the kind decides which fields count. The type, object and
    // items pointers are borrowed, so the data must stay alive and unchanged until Finish is done.
    // Enum values are copied and pairs are shared.
    struct Pending {
        enum Kind { Object, Enum, Array, Map, PairArray, Comparer } kind;
        std::int32_t id;
        const SavedType* type;  // map type, or array element type
        const SavedObject* object;
        EnumValue enumValue;
        const std::vector<SavedValue>* items;
        std::shared_ptr<Pairs> pairs;
        std::string name;  // comparer class name
    };

    std::string Finish() {
        while (!_queue.empty()) {
            // The entry is taken off the queue first, because writing it may append more. First
            // in, first out puts an object's record after the one that first referred to it.
            Pending next = std::move(_queue.front());
            _queue.pop_front();
            WritePending(next);
        }
        _out.U8(kMessageEnd);
        // The bytes are moved out, which leaves the writer without a stream.
        return std::move(_out.Bytes());
    }

    void WritePending(const Pending& p) {
        switch (p.kind) {
            case Pending::Object: return WriteObject(p.id, *p.object);
            case Pending::Enum: return WriteEnum(p.id, p.enumValue);
            case Pending::Array: return WriteArray(p.id, *p.items, *p.type);
            case Pending::Map: return WriteMap(p.id, *p.type, p.pairs);
            case Pending::PairArray: return WritePairArray(p.id, *p.type, *p.pairs);
            // A comparer has no members, so its header is the whole object.
            case Pending::Comparer:
                return ClassHeader(kSystemClassWithMembersAndTypes, p.id, p.name, {}, nullptr);
        }
    }

    // Objects, strings and libraries draw from one counter. Value types written in place use the
    // negated number, which the reader recognises by its sign, so no id occurs twice.
    std::int32_t NewId() { return _nextId++; }

    // The first use of a name writes a library record at once. Callers must therefore ask for the
    // id before they begin a record that contains it, or the library record would land in the
    // middle.
    std::int32_t Library(const std::string& name) {
        auto it = _libraries.find(name);
        if (it != _libraries.end()) return it->second;
        std::int32_t id = NewId();
        _out.U8(kBinaryLibrary);
        _out.I32(id);
        _out.Lps(name);
        _libraries.emplace(name, id);
        return id;
    }

    // A full class record the first time a class (name and member count) appears, else ClassWithId.
    void ClassHeader(Record kind, std::int32_t id, const std::string& name,
                     const std::vector<Member>& members, const char* library) {
        // The member count belongs to the key because collections drop a member when empty: an
        // empty map has three members and a filled one four. By name alone, the second would be
        // read with the first one's layout.
        std::string key = name + '\n' + std::to_string(members.size());
        auto known = _metadata.find(key);
        if (known != _metadata.end()) {
            // The short form holds this object's id and the id of the object whose record spelled
            // out the members.
            _out.U8(kClassWithId);
            _out.I32(id);
            _out.I32(known->second);
            return;
        }
        _metadata.emplace(key, id);
        // Libraries must precede the record that names them.
        std::vector<std::int32_t> memberLibraries;
        // Members that are not kClass get a 0 as a placeholder, which TypeExtra does not write.
        for (const auto& m : members)
            memberLibraries.push_back(m.type.binary == kClass ? Library(m.type.library) : 0);
        std::int32_t ownLibrary = library ? Library(library) : 0;
        _out.U8(kind);
        _out.I32(id);
        _out.Lps(name);
        _out.I32(std::int32_t(members.size()));
        // The description comes in three passes: all names, then all type bytes, then the extra
        // data. For an Int32 and a record member that is two names, two type bytes, the primitive
        // code, then the class name and library id.
        for (const auto& m : members) _out.Lps(m.name);
        for (const auto& m : members) _out.U8(m.type.binary);
        for (std::size_t i = 0; i < members.size(); ++i) TypeExtra(members[i].type, memberLibraries[i]);
        // The record kind passed in must fit: the system kinds have no library field, so they go
        // with a null library.
        if (library) _out.I32(ownLibrary);
    }

    void TypeExtra(const TypeInfo& type, std::int32_t libraryId) {
        switch (type.binary) {
            case kPrimitive:
            case kPrimitiveArray: _out.U8(type.primitive); break;
            case kSystemClass: _out.Lps(type.className); break;
            case kClass:
                _out.Lps(type.className);
                _out.I32(libraryId);
                break;
            // Strings, objects and arrays of them are fully described by the type byte.
            default: break;
        }
    }

    void Reference(std::int32_t id) {
        _out.U8(kMemberReference);
        _out.I32(id);
    }

    std::int32_t IdFor(const SavedObject& object) {
        // The object's address is its identity. The first meeting assigns an id and queues the
        // object; later ones return the same id, which keeps sharing intact and stops cycles from
        // being followed forever.
        auto [it, added] = _ids.try_emplace(&object, 0);
        if (added) {
            it->second = NewId();
            _queue.push_back({Pending::Object, it->second, nullptr, &object, {}, nullptr, nullptr, {}});
        }
        return it->second;
    }

    std::int32_t ComparerId(const std::string& name) {
        // Comparers have no state, so collections that need the same comparer class share one
        // object.
        auto [it, added] = _comparers.try_emplace(name, 0);
        if (added) {
            it->second = NewId();
            _queue.push_back({Pending::Comparer, it->second, nullptr, nullptr, {}, nullptr, nullptr, name});
        }
        return it->second;
    }

    void RawPrimitive(const SavedValue& value) {
        // Writes the bare bytes without a type, so the slot or array must have declared it
        // already. A date-time packs its kind into the top two bits above 62 bits of ticks, as the
        // reader expects. Null, strings, enums and objects end in the exception.
        std::visit(
            [this](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, bool>)
                    _out.U8(v ? 1 : 0);
                else if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, float> ||
                                   std::is_same_v<V, double>)
                    _out.Raw(v);
                else if constexpr (std::is_same_v<V, DateTime>)
                    _out.Raw(std::uint64_t(v.Ticks()) | (std::uint64_t(v.Kind()) << 62));
                else if constexpr (std::is_same_v<V, TimeSpan>)
                    _out.Raw(v.Ticks());
                else if constexpr (std::is_same_v<V, OtherPrimitive>)
                    OtherRaw(v);
                else
                    throw SavedTypeError("not a primitive value");
            },
            value);
    }

    void OtherRaw(const OtherPrimitive& value) {
        switch (value.type->Kind()) {
            case SavedKind::Byte:
            case SavedKind::SByte: return _out.U8(std::uint8_t(value.bits));
            case SavedKind::Int16:
            // The cast drops the sign extension: -300 is held as 0xfffffffffffffed4 and written as
            // 0xfed4. The same holds for SByte above.
            case SavedKind::UInt16: return _out.Raw(std::uint16_t(value.bits));
            case SavedKind::UInt32: return _out.Raw(std::uint32_t(value.bits));
            case SavedKind::Int64:
            case SavedKind::UInt64: return _out.Raw(value.bits);
            // A char has no fixed width in the stream; it takes as many bytes as its UTF-8 form.
            case SavedKind::Char: return Utf8(std::uint32_t(value.bits));
            case SavedKind::Decimal: return _out.Lps(value.text);
            default: throw SavedTypeError("not a primitive value");
        }
    }

    void Utf8(std::uint32_t code) {
        // Chooses the shortest UTF-8 form. For 0xe9 the lead byte is 0xc0 | 3 = 0xc3, and the last
        // line adds 0x80 | 0x29 = 0xa9.
        if (code < 0x80) return _out.U8(std::uint8_t(code));
        if (code < 0x800) {
            _out.U8(std::uint8_t(0xc0 | (code >> 6)));
        } else if (code < 0x10000) {
            _out.U8(std::uint8_t(0xe0 | (code >> 12)));
            _out.U8(std::uint8_t(0x80 | ((code >> 6) & 0x3f)));
        } else {
            _out.U8(std::uint8_t(0xf0 | (code >> 18)));
            _out.U8(std::uint8_t(0x80 | ((code >> 12) & 0x3f)));
            _out.U8(std::uint8_t(0x80 | ((code >> 6) & 0x3f)));
        }
        // The forms of two, three and four bytes all end with this byte, which carries the low six
        // bits.
        _out.U8(std::uint8_t(0x80 | (code & 0x3f)));
    }

    // A value in an `object` slot.
    void ObjectSlot(const SavedValue& value) {
        const SavedType* type = TypeOfValue(value);
        if (!type) {
            _out.U8(kObjectNull);
        } else if (auto code = PrimitiveCode(*type)) {
            // The slot is declared as object and says nothing about the value, so the primitive's
            // code goes in front of it.
            _out.U8(kMemberPrimitiveTyped);
            _out.U8(code);
            RawPrimitive(value);
        } else if (auto* text = std::get_if<std::string>(&value)) {
            WriteString(*text);
        } else if (auto* e = std::get_if<EnumValue>(&value)) {
            // A boxed enum is an object of its own, written later.
            std::int32_t id = NewId();
            Reference(id);
            _queue.push_back({Pending::Enum, id, nullptr, nullptr, *e, nullptr, nullptr, {}});
        } else {
            Reference(IdFor(*std::get<SavedObjectPtr>(value)));
        }
    }

    // A value in a slot declared with `slot`'s type.
    void TypedSlot(const SavedValue& value, const SavedType& slot) {
        // The order of the tests matters. A primitive slot has no record byte and so no way to
        // hold a null, and an object slot needs the type written with the value. Only the
        // remaining slots can use a plain null record.
        if (PrimitiveCode(slot)) return RawPrimitive(value);
        if (slot.Kind() == SavedKind::Object) return ObjectSlot(value);
        if (IsNull(value)) return _out.U8(kObjectNull);
        if (auto* text = std::get_if<std::string>(&value)) return WriteString(*text);
        // An enum in a slot of its own type is written in place; as a value type it gets a
        // negative id and no reference.
        if (auto* e = std::get_if<EnumValue>(&value)) return WriteEnum(-NewId(), *e);  // inline value type
        const SavedObject& object = *std::get<SavedObjectPtr>(value);
        // Foreign structs are likewise written in place, so what was read inline goes back inline.
        if (object.Type().Kind() == SavedKind::Foreign &&
            static_cast<const ForeignRecord&>(object).InlineValue())
            return WriteObject(-NewId(), object);
        Reference(IdFor(object));
    }

    void WriteString(const std::string& text) {
        _out.U8(kBinaryObjectString);
        // Each string gets a record and an id of its own, even if the same text was written
        // before.
        _out.I32(NewId());
        _out.Lps(text);
    }

    // The single Int32 follows the header without a type, since the header, or the earlier one it
    // points to, declares value__ as Int32.
    void WriteEnum(std::int32_t id, const EnumValue& value) {
        ClassHeader(kClassWithMembersAndTypes, id, value.type->Name(), {Int32Member("value__")},
                    value.type->Library().c_str());
        _out.I32(value.value);
    }

    void NullRun(std::size_t count) {
        // One null takes a single byte, 2 to 255 take a count of one byte, and 256 or more a count
        // of 32 bits.
        if (count == 1) {
            _out.U8(kObjectNull);
        } else if (count < 256) {
            _out.U8(kObjectNullMultiple256);
            _out.U8(std::uint8_t(count));
        } else {
            _out.U8(kObjectNullMultiple);
            _out.I32(std::int32_t(count));
        }
    }

    // Neighbouring nulls are collected and written as one run before the next item: a, null, null,
    // b becomes a, a run of 2, b. The same element type must apply to all items.
    void Elements(const std::vector<SavedValue>& items, const SavedType& element) {
        std::size_t nulls = 0;
        for (const auto& item : items) {
            if (IsNull(item)) {
                ++nulls;
                continue;
            }
            if (nulls) NullRun(nulls);
            nulls = 0;
            TypedSlot(item, element);
        }
        // Nulls at the end have no item after them to trigger the run.
        if (nulls) NullRun(nulls);
    }

    void WriteArray(std::int32_t id, const std::vector<SavedValue>& items, const SavedType& element) {
        TypeInfo info = ArrayInfo(element);
        auto length = std::int32_t(items.size());
        // Primitive elements follow each other with no record bytes, so null runs cannot occur
        // here and Elements is bypassed.
        if (info.binary == kPrimitiveArray) {
            _out.U8(kArraySinglePrimitive);
            _out.I32(id);
            _out.I32(length);
            _out.U8(info.primitive);
            for (const auto& item : items) RawPrimitive(item);
            return;
        }
        if (info.binary == kStringArray || info.binary == kObjectArray) {
            _out.U8(info.binary == kStringArray ? kArraySingleString : kArraySingleObject);
            _out.I32(id);
            _out.I32(length);
        } else {
            // This record names the type of one element, whereas ArrayInfo names the array as a
            // whole. The library has to be fetched before the record's first byte is written.
            TypeInfo single = SlotInfo(element);
            std::int32_t libraryId = single.binary == kClass ? Library(single.library) : 0;
            _out.U8(kBinaryArray);
            _out.I32(id);
            _out.U8(0);  // single-dimensional, zero-based
            // The number of dimensions, followed by the length of the one dimension.
            _out.I32(1);
            _out.I32(length);
            _out.U8(single.binary);
            TypeExtra(single, libraryId);
        }
        Elements(items, element);
    }

    void WriteObject(std::int32_t id, const SavedObject& object) {
        const SavedType& type = object.Type();
        switch (type.Kind()) {
            case SavedKind::List: {
                const auto& list = static_cast<const ListObject&>(object);
                ClassHeader(
                    kSystemClassWithMembersAndTypes, id, TypeName(type),
                    {{"_items", ArrayInfo(type.Element())}, Int32Member("_size"), Int32Member("_version")},
                    nullptr);
                // The backing array is an object of its own and is written later with exactly
                // Count elements, so _size equals its length. The version is the count too.
                std::int32_t itemsId = NewId();
                Reference(itemsId);
                _out.I32(std::int32_t(list.Count()));
                _out.I32(std::int32_t(list.Count()));
                _queue.push_back(
                    {Pending::Array, itemsId, &type.Element(), nullptr, {}, &list.Items(), nullptr, {}});
                return;
            }
            case SavedKind::Set: {
                const auto& set = static_cast<const SetObject&>(object);
                std::vector<Member> members = {
                    Int32Member("Version"),
                    {"Comparer", {kSystemClass, 0, ComparerName(type.Element()), {}}},
                    Int32Member("Capacity")};
                // Elements is declared only for a filled set; the reader takes its absence as
                // empty. The values below follow the same order and the same condition, or the
                // reader would assign them to the wrong members.
                if (set.Count()) members.push_back({"Elements", ArrayInfo(type.Element())});
                ClassHeader(kClassWithMembersAndTypes, id, TypeName(type), members, kSystemCore);
                _out.I32(std::int32_t(set.Count()));
                Reference(ComparerId(ComparerName(type.Element())));
                _out.I32(set.Count() ? HashSize(set.Count()) : 0);
                if (set.Count()) {
                    std::int32_t elementsId = NewId();
                    Reference(elementsId);
                    _queue.push_back({Pending::Array,
                                      elementsId,
                                      &type.Element(),
                                      nullptr,
                                      {},
                                      &set.Items(),
                                      nullptr,
                                      {}});
                }
                return;
            }
            case SavedKind::Map: {
                auto pairs = std::make_shared<Pairs>(static_cast<const MapObject&>(object).Entries());
                return WriteMap(id, type, pairs);
            }
            case SavedKind::Array: {
                const auto& array = static_cast<const ArrayObject&>(object);
                // An array is a record of its own and needs no class header.
                return WriteArray(id, array.Items(), type.Element());
            }
            case SavedKind::Foreign: {
                const auto& record = static_cast<const ForeignRecord&>(object);
                std::vector<Member> members;
                for (const auto& member : record.Members())
                    members.push_back({member.name, SlotInfo(*member.type)});
                // No library means the class was recorded as a system class, and it is written
                // back as one.
                const bool system = type.Library().empty();
                ClassHeader(system ? kSystemClassWithMembersAndTypes : kClassWithMembersAndTypes, id,
                            type.Name(), members, system ? nullptr : type.Library().c_str());
                // The values must follow the order of the header's members, so both loops run over
                // the same list.
                for (const auto& member : record.Members()) TypedSlot(member.value, *member.type);
                return;
            }
            case SavedKind::Record: {
                const auto& record = static_cast<const SavedRecord&>(object);
                const RecordInfo& info = record.Info();
                std::vector<Member> members;
                // All fields are declared, with their declared types and not those of the current
                // values. Records of one class thus share a description even when some fields are
                // null.
                for (const auto& field : info.Fields())
                    members.push_back({field.name, SlotInfo(*field.type)});
                ClassHeader(kClassWithMembersAndTypes, id, info.Name(), members, info.Library().c_str());
                // get may return a temporary, while the queue keeps only the object's address. An
                // object behind a field must therefore be owned by the record itself.
                for (const auto& field : info.Fields()) TypedSlot(field.get(record), *field.type);
                return;
            }
            default: throw SavedTypeError("not an object kind: " + type.Describe());
        }
    }

    // Serves both the store's own dictionary and maps within it, so it takes the pairs and not an
    // object. A map of two entries gets Version 2 and HashSize 3.
    void WriteMap(std::int32_t id, const SavedType& type, const std::shared_ptr<Pairs>& pairs) {
        std::string comparer = ComparerName(type.Element());
        std::vector<Member> members = {
            Int32Member("Version"), {"Comparer", {kSystemClass, 0, comparer, {}}}, Int32Member("HashSize")};
        // As with sets, the last member exists only when there are pairs, and its value is written
        // under the same condition.
        if (!pairs->empty())
            members.push_back({"KeyValuePairs", {kSystemClass, 0, PairName(type) + "[]", {}}});
        ClassHeader(kSystemClassWithMembersAndTypes, id, TypeName(type), members, nullptr);
        _out.I32(std::int32_t(pairs->size()));
        Reference(ComparerId(comparer));
        _out.I32(pairs->empty() ? 0 : HashSize(pairs->size()));
        if (!pairs->empty()) {
            std::int32_t pairsId = NewId();
            Reference(pairsId);
            // The queue entry shares ownership of the pairs, which would otherwise be gone when
            // the array is written.
            _queue.push_back({Pending::PairArray, pairsId, &type, nullptr, {}, nullptr, pairs, {}});
        }
    }

    void WritePairArray(std::int32_t id, const SavedType& type, const Pairs& pairs) {
        std::string pairName = PairName(type);
        _out.U8(kBinaryArray);
        _out.I32(id);
        _out.U8(0);
        _out.I32(1);
        _out.I32(std::int32_t(pairs.size()));
        _out.U8(kSystemClass);
        _out.Lps(pairName);
        // One member list does for all pairs, as the types come from the map and not from the
        // entries.
        std::vector<Member> members = {{"key", SlotInfo(type.Element())},
                                       {"value", SlotInfo(type.MapValue())}};
        for (const auto& [key, value] : pairs) {
            // A pair is a value type, so it is written in place with a negative id. The first one
            // spells out the class and the following ones use the short form.
            ClassHeader(kSystemClassWithMembersAndTypes, -NewId(), pairName, members, nullptr);
            TypedSlot(key, type.Element());
            TypedSlot(value, type.MapValue());
        }
    }

    ByteWriter _out;
    std::int32_t _nextId = 1;
    // Keyed by address, so an object must not be freed during writing: another could take its
    // place and its id.
    std::unordered_map<const SavedObject*, std::int32_t> _ids;
    std::map<std::string, std::int32_t> _libraries;
    // From class name and member count to the id of the object that carried the full description.
    std::map<std::string, std::int32_t> _metadata;
    std::map<std::string, std::int32_t> _comparers;
    std::deque<Pending> _queue;
};

}  // namespace

// A new writer per call starts the ids at 1 again, as the header requires.
std::string WriteNrbfStore(const DataDict& data) { return Writer().Store(data); }
// The root here is the object itself. ReadNrbfStore accepts only a DataDict as root, so it does
// not read such a stream.
std::string WriteNrbfObject(const SavedObject& root) { return Writer().Object(root); }

}  // namespace ly
