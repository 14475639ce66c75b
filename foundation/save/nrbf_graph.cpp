/*
 * Turns a stream into a Graph in a single forward pass. Parser::Run checks the header and takes
 * top-level records until the end record; Record picks the handler by type code, and ClassRecord
 * and ArrayRecord come back to it through ReadValue for their contents, one level deeper each
 * time. Objects go into the graph by id and values hold just that id, so shared and circular
 * objects need no special care. References may come before the object they name and are checked
 * once the stream has ended. Errors are thrown, so a caller never gets half a graph.
 */
#include "foundation/save/nrbf_graph.h"

#include "foundation/save/nrbf_format.h"

namespace ly::nrbf {
namespace {

// 16 MiB. It is checked before anything is read, so the later checks against the remaining bytes
// are bounded by it too.
constexpr std::size_t kMaxStreamBytes = 16 << 20;  // real saves are a few KiB
// Covers library, class and member names and the text of a decimal. String objects are data and
// are limited by the remaining bytes instead.
constexpr std::size_t kMaxNameBytes = 4096;
constexpr std::int32_t kMaxMembers = 1024;
constexpr std::int32_t kMaxArrayLength = 1'000'000;
// Needed besides the per-array limit because a null run fills up to a million slots from five
// bytes. Two full arrays of 1,000,000 just fit; one more slot throws.
constexpr std::size_t kMaxSlots = 2'000'000;  // all array slots of one stream, null runs included
// Bounds the recursion through ReadValue and Record, and with it the call stack. Depth 64 is still
// accepted.
constexpr int kMaxDepth = 64;                 // records written inline inside other records

class Parser {
public:
    explicit Parser(std::string_view bytes) : _in(bytes) {
        if (bytes.size() > kMaxStreamBytes) throw NrbfError("stream too large");
    }

    Graph Run() {
        if (_in.U8() != kHeader) throw NrbfError("no serialization header");
        // Stored as it is; whether a node with this id exists is not checked here.
        _graph.rootId = _in.I32();
        _in.I32();  // header id
        if (_in.I32() != 1) throw NrbfError("unsupported major version");
        _in.I32();  // minor version, ignored
        for (;;) {
            std::uint8_t record = _in.U8();
            if (record == kMessageEnd) break;
            if (record == kBinaryLibrary) {
                Library();
                continue;
            }
            // A null or a bare primitive is refused at the top level. A null run is refused inside
            // Record, since no run counter is passed.
            if (Record(record, 0, nullptr).kind != Value::Node) throw NrbfError("a value outside any object");
        }
        // Has to wait for the end record, because an object may be defined after the first
        // reference to it.
        for (std::int32_t id : _references)
            if (!_graph.Find(id)) throw NrbfError("reference to an object never defined");
        // Moves the graph out, so Run can be called once for each Parser.
        return std::move(_graph);
    }

private:
    void Library() {
        std::int32_t id = _in.I32();
        if (!_libraries.emplace(id, _in.Lps(kMaxNameBytes)).second) throw NrbfError("library defined twice");
    }

    // Reads a library id and gives the library's name.
    const std::string& LibraryName() {
        // A library has to be defined earlier in the stream than the class that names it.
        auto it = _libraries.find(_in.I32());
        if (it == _libraries.end()) throw NrbfError("unknown library");
        return it->second;
    }

    std::uint8_t PrimitiveCode() {
        std::uint8_t code = _in.U8();
        if (!IsValidPrimitive(code)) throw NrbfError("invalid primitive type");
        return code;
    }

    // The code must have passed PrimitiveCode first: here everything that has no fixed size and is
    // not a Char is read as a Decimal.
    Value Primitive(std::uint8_t code) {
        Value value{Value::Primitive, code, 0, 0, {}};
        if (int size = PrimitiveSize(code)) {
            // Gathers little-endian bytes: 05 00 00 00 gives 5. Signed values are not
            // sign-extended, so an Int32 of -1 gives 0xffffffff and the user of bits has to narrow
            // it by the type code.
            for (int i = 0; i < size; ++i) value.bits |= std::uint64_t(_in.U8()) << (8 * i);
        } else if (code == kChar) {
            value.bits = Utf8CodePoint();
        } else {
            value.text = _in.Lps(kMaxNameBytes);  // Decimal as invariant text
            if (!IsDecimalText(value.text)) throw NrbfError("a malformed decimal");
        }
        return value;
    }

    // One character in UTF-8; a malformed one reads as U+FFFD, as the platform's reader does.
    std::uint32_t Utf8CodePoint() {
        std::uint8_t lead = _in.U8();
        if (lead < 0x80) return lead;
        // The number of bytes that follow the lead byte. A stray continuation byte (0x80 to 0xbf)
        // gets 0 and is turned into U+FFFD below.
        int more = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
        // Keeps the lead byte's payload bits. For e2 82 ac, more is 2 and the mask 0x0f, which
        // leaves 2; the loop then makes 0x82 and 0x20ac, the euro sign.
        std::uint32_t code = lead & (0x3f >> more);
        bool good = more > 0 && lead < 0xf8;
        for (int i = 0; i < more; ++i) {
            // Consumed even when it is not a continuation byte, so a malformed character still
            // takes the length its lead byte announced.
            std::uint8_t next = _in.U8();
            good = good && (next & 0xc0) == 0x80;
            code = (code << 6) | (next & 0x3f);
        }
        return good && code <= 0x10ffff ? code : 0xfffd;
    }

    // The invariant text of a decimal: an optional sign, digits, an optional point and digits.
    static bool IsDecimalText(const std::string& text) {
        std::size_t i = text.starts_with('-') ? 1 : 0, digits = 0;
        bool point = false;
        for (; i < text.size(); ++i) {
            if (text[i] >= '0' && text[i] <= '9')
                ++digits;
            else if (text[i] == '.' && !point)
                point = true;
            else
                return false;
        }
        // The sign and the point don't count but leading zeros do: "-0.50" has three digits. A
        // lone "-" or "." has none and fails.
        return digits > 0 && digits <= 29;
    }

    // Reads what follows a type code: a primitive code, a class name, or a class name and library
    // id. The other types have nothing more, so no byte is consumed for them.
    MemberType TypeExtra(std::uint8_t binary) {
        MemberType type{binary, 0, {}, {}};
        switch (binary) {
            case kPrimitive:
            case kPrimitiveArray: type.primitive = PrimitiveCode(); break;
            case kSystemClass: type.className = _in.Lps(kMaxNameBytes); break;
            case kClass:
                type.className = _in.Lps(kMaxNameBytes);
                type.library = LibraryName();
                break;
            default: break;
        }
        return type;
    }

    std::uint8_t BinaryTypeCode() {
        std::uint8_t binary = _in.U8();
        if (binary > kPrimitiveArray) throw NrbfError("invalid member type");
        return binary;
    }

    // Called once an object's contents have been read, so nested objects are added before the one
    // that holds them. An inner object with its holder's id is therefore noticed when the holder
    // is added.
    void AddNode(std::int32_t id, Node node) {
        if (!_graph.nodes.emplace(id, std::move(node)).second) throw NrbfError("object defined twice");
    }

    // Must run before the length is cast to an unsigned type or used for storage; a negative
    // length would turn into a huge one.
    void CountSlots(std::int32_t length) {
        if (length < 0 || length > kMaxArrayLength) throw NrbfError("array length out of range");
        _slots += std::size_t(length);
        if (_slots > kMaxSlots) throw NrbfError("too many array slots");
    }

    // A value in a slot of the given type; libraries met on the way are read and remembered.
    Value ReadValue(std::uint8_t binary, std::uint8_t primitive, int depth, std::size_t* nullRun) {
        // A primitive slot holds the bare value with no record byte before it. Every other slot
        // starts with a record type.
        if (binary == kPrimitive) return Primitive(primitive);
        for (;;) {
            std::uint8_t record = _in.U8();
            if (record != kBinaryLibrary) return Record(record, depth, nullRun);
            Library();
        }
    }

    Value Record(std::uint8_t record, int depth, std::size_t* nullRun) {
        if (depth > kMaxDepth) throw NrbfError("records nested too deeply");
        switch (record) {
            case kObjectNull: return Value{};
            case kObjectNullMultiple256:
            case kObjectNullMultiple: {
                if (!nullRun) throw NrbfError("a null run outside an array");
                std::int64_t count = record == kObjectNullMultiple256 ? _in.U8() : _in.I32();
                // Zero can't be let through: ArrayRecord takes a run of 0 to mean a single value
                // and would store one null. A negative 32-bit count is caught here as well, before
                // the cast.
                if (count < 1) throw NrbfError("empty null run");
                *nullRun = std::size_t(count);
                return Value{};
            }
            case kMemberReference: {
                std::int32_t id = _in.I32();
                if (id <= 0) throw NrbfError("reference to a non-positive id");
                // Only noted here; Run looks the id up after the last record.
                _references.push_back(id);
                return Value{Value::Node, 0, 0, id, {}};
            }
            case kMemberPrimitiveTyped: return Primitive(PrimitiveCode());
            case kBinaryObjectString: {
                std::int32_t id = _in.I32();
                Node node{Node::String, 0, _in.Lps(_in.Remaining()), {}, {}};
                AddNode(id, std::move(node));
                return Value{Value::Node, 0, 0, id, {}};
            }
            case kClassWithId:
            case kSystemClassWithMembersAndTypes:
            case kClassWithMembersAndTypes: return ClassRecord(record, depth);
            case kBinaryArray:
            case kArraySinglePrimitive:
            case kArraySingleObject:
            case kArraySingleString: return ArrayRecord(record, depth);
            default: throw NrbfError("unsupported record type");
        }
    }

    Value ClassRecord(std::uint8_t record, int depth) {
        std::int32_t id = _in.I32();
        std::size_t layoutIndex;
        if (record == kClassWithId) {
            auto it = _metadata.find(_in.I32());
            if (it == _metadata.end()) throw NrbfError("class metadata never defined");
            layoutIndex = it->second;
        } else {
            ClassLayout layout;
            layout.name = _in.Lps(kMaxNameBytes);
            std::int32_t count = _in.I32();
            // A member takes at least two bytes, one for its name's length and one for its type
            // code, so a count above half of the remaining bytes can't be true.
            if (count < 0 || count > kMaxMembers || std::size_t(count) > _in.Remaining() / 2)
                throw NrbfError("member count out of range");
            for (std::int32_t i = 0; i < count; ++i) layout.memberNames.push_back(_in.Lps(kMaxNameBytes));
            // The type codes of all members come first and their extra data after them, so this
            // takes two loops; merging them would read the wrong bytes.
            std::vector<std::uint8_t> binaries;
            for (std::int32_t i = 0; i < count; ++i) binaries.push_back(BinaryTypeCode());
            for (auto binary : binaries) layout.memberTypes.push_back(TypeExtra(binary));
            if (record == kClassWithMembersAndTypes) layout.library = LibraryName();
            layoutIndex = _graph.layouts.size();
            _graph.layouts.push_back(std::move(layout));
        }
        // Has to come before the members are read, since a record nested in them may already reuse
        // this layout. An object that borrowed its layout is entered too and can lend it on under
        // its own id.
        _metadata.emplace(id, layoutIndex);
        Node node{Node::Class, layoutIndex, {}, {}, {}};
        std::size_t count = _graph.layouts[layoutIndex].memberTypes.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Index again each time: nested records may grow the layout table.
            const MemberType& type = _graph.layouts[layoutIndex].memberTypes[i];
            std::uint8_t binary = type.binary, primitive = type.primitive;
            // Passes no run counter, so a null run in place of a member throws.
            node.values.push_back(ReadValue(binary, primitive, depth + 1, nullptr));
        }
        AddNode(id, std::move(node));
        return Value{Value::Node, 0, 0, id, {}};
    }

    Value ArrayRecord(std::uint8_t record, int depth) {
        std::int32_t id = _in.I32();
        std::int32_t length;
        MemberType element{
            record == kArraySingleString ? std::uint8_t(kString) : std::uint8_t(kObject), 0, {}, {}};
        if (record == kBinaryArray) {
            // Only the single-dimensional form without lower bounds is read: shape 0 and rank 1.
            if (_in.U8() != 0) throw NrbfError("unsupported array shape");
            if (_in.I32() != 1) throw NrbfError("unsupported array rank");
            length = _in.I32();
            element = TypeExtra(BinaryTypeCode());
        } else {
            length = _in.I32();
            if (record == kArraySinglePrimitive) element = {kPrimitive, PrimitiveCode(), {}, {}};
        }
        const std::uint8_t elementBinary = element.binary, elementPrimitive = element.primitive;
        CountSlots(length);
        Node node{Node::Array, 0, {}, {}, element};
        if (elementBinary == kPrimitive) {
            int size = PrimitiveSize(elementPrimitive);
            // Comes before the reserve, so the storage is backed by bytes that are there: 1000
            // Int32 values need 4000 bytes left. Char and Decimal vary in size and count as one
            // byte each, their least.
            if (std::size_t(length) * std::size_t(size ? size : 1) > _in.Remaining())
                throw NrbfError("array longer than the stream");
            node.values.reserve(std::size_t(length));
            for (std::int32_t i = 0; i < length; ++i) node.values.push_back(Primitive(elementPrimitive));
        } else {
            // Every element takes at least one byte, except inside null runs.
            for (std::size_t i = 0; i < std::size_t(length);) {
                std::size_t run = 0;
                Value value = ReadValue(elementBinary, elementPrimitive, depth + 1, &run);
                if (run) {
                    // Compares with the slots left: a run of 4 at the start of a 3-slot array
                    // throws. As i is below length here, the subtraction can't wrap.
                    if (run > std::size_t(length) - i) throw NrbfError("null run past the end of an array");
                    // The added elements are default Values, which are nulls.
                    node.values.resize(node.values.size() + run);
                    i += run;
                } else {
                    node.values.push_back(value);
                    ++i;
                }
            }
        }
        AddNode(id, std::move(node));
        return Value{Value::Node, 0, 0, id, {}};
    }

    ByteReader _in;
    Graph _graph;
    std::unordered_map<std::int32_t, std::string> _libraries;
    // Maps object ids to indexes into the graph's layouts. Many ids may share one layout.
    std::unordered_map<std::int32_t, std::size_t> _metadata;
    std::vector<std::int32_t> _references;
    std::size_t _slots = 0;
};

}  // namespace

int ClassLayout::Find(std::string_view member) const {
    // The first match wins if a name occurs twice.
    for (std::size_t i = 0; i < memberNames.size(); ++i)
        if (memberNames[i] == member) return int(i);
    return -1;
}

// Makes a new Parser for each call, so no ids or slot counts carry over between streams.
Graph ParseGraph(std::string_view bytes) { return Parser(bytes).Run(); }

}  // namespace ly::nrbf
