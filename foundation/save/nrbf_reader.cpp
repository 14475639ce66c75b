/*
 * Turns the bytes of a binary save into a DataDict in two stages: ParseGraph yields nodes and
 * class layouts, and Converter makes saved values of them. Run checks the root, converts the
 * entries of its dictionary and then works through a queue. Convert returns plain values at once,
 * while for a container or record it gets an empty object from ObjectFor, which also queues it for
 * Fill. Fill converts the members, which may queue further objects. Only when the queue is empty
 * is the whole result checked for cycles and depth, so no caller sees a half-filled store.
 */
#include "foundation/save/nrbf_reader.h"

#include <bit>
#include <deque>
#include <optional>
#include <set>
#include <unordered_map>

#include "foundation/save/nrbf_format.h"
#include "foundation/save/nrbf_graph.h"
#include "foundation/save/nrbf_names.h"
#include "foundation/save/saved_graph.h"

namespace ly {
namespace {

using namespace nrbf;

// Turns the parsed graph into saved values. Objects are created when first met and filled from a
// queue, so nesting depth costs no stack, and an object met twice becomes one shared object.
class Converter {
public:
    // The graph is held by reference and must outlive the converter. Each layout gets one slot for
    // its looked-up type.
    explicit Converter(const Graph& graph) : _graph(graph), _layoutTypes(graph.layouts.size()) {}
    // This also runs when Run throws halfway, as _done is set last. After a successful run the
    // objects belong to the returned store and must keep their contents.
    ~Converter() {
        // A failed read may leave cycles among the objects made so far; break them so they are freed.
        if (!_done)
            for (auto& [id, object] : _objects) ReleaseHeldObjects(*object);
    }

    std::unique_ptr<DataDict> Run() {
        const Node& root = Class(Value{Value::Node, 0, 0, _graph.rootId, {}});
        const ClassLayout& layout = _graph.layouts[root.layout];
        // Find gives a negative index for a missing member, so the test below has to come before
        // the index is used.
        int member = layout.Find("_dict");
        if (layout.name != kDataDictName || member < 0) throw NrbfError("the root is not a DataDict");
        const Node& dict = Class(root.values[std::size_t(member)]);
        // Types are compared by address, which relies on MapOf giving the same SavedType object
        // for the same key and value types.
        if (LayoutType(dict.layout) != &SavedType::MapOf(SavedType::String(), SavedType::Object()))
            throw NrbfError("the DataDict's _dict is not a string-to-object dictionary");
        auto data = std::make_unique<DataDict>();
        ForEachPair(dict, [&](const Value& key, const Value& value) {
            // The converted key is parked in _scratch because text points into it and is used
            // until SetData; a pointer into a temporary would dangle. Converting the value does
            // not touch _scratch.
            auto* text = std::get_if<std::string>(&(_scratch = Convert(key)));
            if (!text) throw NrbfError("a store key that is not a string");
            if (data->Find(*text)) throw NrbfError("a store key written twice");
            data->SetData(*text, Convert(value));
        });
        // Fill may append to the queue while it is drained. The loop still ends, since ObjectFor
        // queues an id only when it creates the object. A chain of 1000 lists costs 1000 turns
        // here instead of 1000 nested calls.
        while (!_toFill.empty()) {
            auto [id, object] = _toFill.front();
            _toFill.pop_front();
            Fill(NodeOf(Value{Value::Node, 0, 0, id, {}}), *object);
        }
        // Cycles and depth can be judged only now, because objects were handed out empty and
        // linked up during the fill.
        GraphShape shape = InspectGraph(*data);
        if (shape.hasCycle) throw NrbfError("objects that contain themselves");
        if (shape.depth > kMaxSavedDepth) throw NrbfError("objects nested too deeply");
        _done = true;
        return data;
    }

private:
    // A null is refused here as well as a primitive, so callers that allow null must test for it
    // first.
    const Node& NodeOf(const Value& value) const {
        if (value.kind != Value::Node) throw NrbfError("an object was expected");
        // The format allows a reference to come before its object, so ids are resolved after the
        // whole stream has been parsed.
        const Node* node = _graph.Find(value.id);
        if (!node) throw NrbfError("reference to an object never defined");
        return *node;
    }
    const Node& Class(const Value& value) const {
        const Node& node = NodeOf(value);
        if (node.kind != Node::Class) throw NrbfError("a class record was expected");
        return node;
    }
    const Node& Array(const Value& value) const {
        const Node& node = NodeOf(value);
        if (node.kind != Node::Array) throw NrbfError("an array was expected");
        return node;
    }
    // The saved type a class layout names, worked out once per layout.
    const SavedType* LayoutType(std::size_t layout) {
        // Two kinds of empty are kept apart: no optional value means the name was not looked up
        // yet, and a stored nullptr means it was and is unknown. Unknown names are thus looked up
        // once too.
        auto& known = _layoutTypes[layout];
        if (!known) known = TypeFromName(_graph.layouts[layout].name);
        return *known;
    }

    // A nullptr means that the layout has no such member; a member that was written as null comes
    // back as a Value of kind Null.
    const Value* Member(const Node& node, std::string_view name) const {
        int index = _graph.layouts[node.layout].Find(name);
        return index < 0 ? nullptr : &node.values[std::size_t(index)];
    }

    template <typename Visit>
    void ForEachPair(const Node& map, Visit&& visit) {
        // An empty map has no KeyValuePairs member (our writer leaves it out as well), so an
        // absent or null one means no pairs and is no error.
        const Value* pairs = Member(map, "KeyValuePairs");
        if (!pairs || pairs->kind == Value::Null) return;
        // The pairs are class records of their own. A null or primitive among them makes Class
        // throw.
        for (const Value& element : Array(*pairs).values) {
            const Node& pair = Class(element);
            const Value* key = Member(pair, "key");
            const Value* value = Member(pair, "value");
            if (!key || !value) throw NrbfError("a key/value pair without its key or value");
            visit(*key, *value);
        }
    }

    SavedValue Convert(const Value& value) {
        switch (value.kind) {
            case Value::Null: return {};
            case Value::Primitive: return PrimitiveValue(value);
            case Value::Node: break;
        }
        const Node& node = NodeOf(value);
        // Strings are copied into the value, so two references to one string record become two
        // equal strings, unlike objects, which stay shared.
        if (node.kind == Node::String) return node.text;
        if (node.kind == Node::Array)
            return ObjectFor(value.id, SavedType::ArrayOf(DeclaredType(node.element)));
        const ClassLayout& layout = _graph.layouts[node.layout];
        const SavedType* type = LayoutType(node.layout);
        // No record type marks an enum, so it is known by its shape: a single member called
        // value__. If CanCreateEnum refuses the name, the value is kept as a foreign record that
        // holds value__ as a member.
        bool enumShaped = layout.memberNames.size() == 1 && layout.memberNames[0] == "value__";
        if (!type && enumShaped && SavedType::CanCreateEnum(layout.name))
            type = &SavedType::Enum(layout.name, layout.library);
        // A class the game does not know is kept as it was written.
        if (!type) return ObjectFor(value.id, SavedType::Foreign(layout.name, layout.library));
        if (type->Kind() == SavedKind::Enum) {
            const Value& raw = node.values.at(0);
            if (!enumShaped || raw.kind != Value::Primitive || raw.primitive != kInt32)
                throw NrbfError("an enum without an Int32 value__");
            // The number sits in the low 32 bits and is made signed here: 0xffffffff becomes -1.
            return EnumValue{type, std::int32_t(std::uint32_t(raw.bits))};
        }
        // A recorded name can also stand for a plain value kind, for which ObjectFor has no object
        // to create.
        if (!type->IsObjectKind()) throw NrbfError("class '" + layout.name + "' where a value was expected");
        return ObjectFor(value.id, *type);
    }

    // The type a member or array element is declared with.
    static const SavedType& DeclaredType(const MemberType& member) {
        switch (member.binary) {
            case kPrimitive: return PrimitiveType(member.primitive);
            case kString: return SavedType::String();
            case kObject: return SavedType::Object();
            case kObjectArray: return SavedType::ArrayOf(SavedType::Object());
            case kStringArray: return SavedType::ArrayOf(SavedType::String());
            case kPrimitiveArray: return SavedType::ArrayOf(PrimitiveType(member.primitive));
            default: {
                // An unknown declared type keeps its recorded name and library, so the writer can
                // declare the member the same way even when its value is null. Array names such as
                // "X[]" are not found either and are kept whole.
                if (const SavedType* known = TypeFromName(member.className)) return *known;
                return SavedType::Foreign(member.className, member.library);
            }
        }
    }

    static SavedValue Other(SavedKind kind, std::uint64_t bits, std::string text = {}) {
        return OtherPrimitive{&SavedType::OtherPrimitive(kind), bits, std::move(text)};
    }

    static SavedValue PrimitiveValue(const Value& value) {
        switch (value.primitive) {
            case kByte: return Other(SavedKind::Byte, value.bits);
            // Small signed numbers are widened with their sign, so equal numbers have equal bits:
            // the byte 0xfb becomes -5, stored as 0xfffffffffffffffb. Without the int8 step it
            // would count as 251.
            case kSByte: return Other(SavedKind::SByte, std::uint64_t(std::int64_t(std::int8_t(value.bits))));
            case kInt16:
                return Other(SavedKind::Int16, std::uint64_t(std::int64_t(std::int16_t(value.bits))));
            case kUInt16: return Other(SavedKind::UInt16, value.bits);
            case kInt64: return Other(SavedKind::Int64, value.bits);
            case kUInt32: return Other(SavedKind::UInt32, value.bits);
            case kUInt64: return Other(SavedKind::UInt64, value.bits);
            case kChar: return Other(SavedKind::Char, value.bits);
            case kDecimal: return Other(SavedKind::Decimal, 0, value.text);
            case kBoolean: return value.bits != 0;
            case kInt32: return std::int32_t(std::uint32_t(value.bits));
            // Floating-point numbers are taken over bit for bit, with no conversion that could
            // round them.
            case kSingle: return std::bit_cast<float>(std::uint32_t(value.bits));
            case kDouble: return std::bit_cast<double>(value.bits);
            case kTimeSpan: return TimeSpan::FromTicks(std::int64_t(value.bits));
            case kDateTime: {
                // The low 62 bits are the ticks and the top two the kind. 62 bits can hold more
                // ticks than a DateTime allows, hence the range check before FromTicks.
                auto ticks = std::int64_t(value.bits & 0x3fffffffffffffffULL);
                auto kind = int(value.bits >> 62);
                if (ticks > DateTime::MaxTicks) throw NrbfError("date-time out of range");
                // Kind 3 is a local time in the repeated hour of a clock change.
                return DateTime::FromTicks(ticks, kind == 0   ? DateTimeKind::Unspecified
                                                  : kind == 1 ? DateTimeKind::Utc
                                                              : DateTimeKind::Local);
            }
            default: throw NrbfError("a primitive kind the store does not hold");
        }
    }

    SavedObjectPtr ObjectFor(std::int32_t id, const SavedType& type) {
        // The object is stored under its id before its contents are read, so a later reference,
        // even one from inside itself, finds this same object. The type is settled at the first
        // meeting; later calls ignore theirs.
        auto& slot = _objects[id];
        if (slot) return slot;
        switch (type.Kind()) {
            case SavedKind::List: slot = std::make_shared<ListObject>(type.Element()); break;
            case SavedKind::Set: slot = std::make_shared<SetObject>(type.Element()); break;
            case SavedKind::Map: slot = std::make_shared<MapObject>(type.Element(), type.MapValue()); break;
            case SavedKind::Array: slot = std::make_shared<ArrayObject>(type.Element()); break;
            // Negative ids mark value types written where they are held.
            case SavedKind::Foreign: slot = std::make_shared<ForeignRecord>(type, id < 0); break;
            // Record types create their own object, with its fields at their initial values until
            // Fill sets them.
            default: slot = type.Record().Create(); break;
        }
        // The queue holds a raw pointer; the shared pointer in _objects keeps the object alive
        // until its turn.
        _toFill.emplace_back(id, slot.get());
        return slot;
    }

    void Fill(const Node& node, SavedObject& object) {
        switch (object.Type().Kind()) {
            // No check of the node is needed in this case, because Convert picks an array type for
            // array nodes only.
            case SavedKind::Array: {
                auto& array = static_cast<ArrayObject&>(object);
                for (const Value& element : node.values) array.Add(Convert(element));
                return;
            }
            case SavedKind::Foreign: {
                if (node.kind != Node::Class) throw NrbfError("a class record was expected");
                auto& record = static_cast<ForeignRecord&>(object);
                const ClassLayout& layout = _graph.layouts[node.layout];
                // Members are added in layout order with their declared types, which is the order
                // the writer repeats.
                for (std::size_t i = 0; i < layout.memberNames.size(); ++i)
                    record.Add({layout.memberNames[i], &DeclaredType(layout.memberTypes[i]),
                                Convert(node.values[i])});
                return;
            }
            case SavedKind::List: {
                if (node.kind != Node::Class) throw NrbfError("a class record was expected");
                auto& list = static_cast<ListObject&>(object);
                // _items is the list's backing array and may be longer than the list. With 4 slots
                // and a _size of 2, the last two slots are skipped. A negative _size, or one
                // beyond the slots, is refused.
                const Value* items = Member(node, "_items");
                const Value* size = Member(node, "_size");
                if (!items || !size || size->kind != Value::Primitive || size->primitive != kInt32)
                    throw NrbfError("a list without _items or _size");
                const auto& slots = Array(*items).values;
                auto count = std::int32_t(std::uint32_t(size->bits));
                if (count < 0 || std::size_t(count) > slots.size()) throw NrbfError("list size out of range");
                for (std::int32_t i = 0; i < count; ++i) list.Add(Convert(slots[std::size_t(i)]));
                return;
            }
            case SavedKind::Set: {
                auto& set = static_cast<SetObject&>(object);
                // An empty set is written without Elements, so an absent member means an empty
                // set.
                const Value* elements = Member(node, "Elements");
                if (!elements || elements->kind == Value::Null) return;
                // Duplicates are refused rather than dropped: the elements 1, 1 throw. The ordered
                // set keeps that check cheap for large sets.
                std::set<SavedValue, SavedValueOrder> seen;
                for (const Value& element : Array(*elements).values) {
                    SavedValue value = Convert(element);
                    if (!seen.insert(value).second) throw NrbfError("a set element written twice");
                    set.AppendDistinct(std::move(value));
                }
                return;
            }
            case SavedKind::Map: {
                auto& map = static_cast<MapObject&>(object);
                std::set<SavedValue, SavedValueOrder> seen;
                ForEachPair(node, [&](const Value& key, const Value& value) {
                    // The key is tested before its value is converted, so a repeated key fails
                    // before its value is looked at.
                    SavedValue k = Convert(key);
                    if (!seen.insert(k).second) throw NrbfError("a map key written twice");
                    map.AppendDistinct(std::move(k), Convert(value));
                });
                return;
            }
            default: {
                if (node.kind != Node::Class) throw NrbfError("a class record was expected");
                auto& record = static_cast<SavedRecord&>(object);
                // The record's own field list leads, not the stream. A field the stream lacks
                // keeps its initial value, and a stream member without a field is ignored, so
                // saves from before a field was added still load.
                for (const auto& field : record.Info().Fields())
                    if (const Value* member = Member(node, field.name)) field.set(record, Convert(*member));
                return;
            }
        }
    }

    const Graph& _graph;
    // Outer empty: not looked up yet. Inner nullptr: unknown name.
    std::vector<std::optional<const SavedType*>> _layoutTypes;
    // Objects by stream id; it owns them until the store does.
    std::unordered_map<std::int32_t, SavedObjectPtr> _objects;
    std::deque<std::pair<std::int32_t, SavedObject*>> _toFill;
    SavedValue _scratch;
    // Tells the destructor whether the objects were handed over.
    bool _done = false;
};

}  // namespace

std::unique_ptr<DataDict> ReadNrbfStore(std::string_view bytes) {
    // The graph must be a named local: Converter keeps only a reference to it and uses it
    // throughout Run.
    Graph graph = ParseGraph(bytes);
    return Converter(graph).Run();
}

}  // namespace ly
