/*
 * Turns a DataDict into JSON text and back, keeping both the types of values and the identity of
 * shared objects. WriteJsonStore runs an Encoder, which numbers an object when it first meets it
 * and writes a reference afterwards; ReadJsonStore parses the text and runs a Decoder, which
 * rebuilds objects and finds references by number. TypeTextOf and TypeText are the two ends of the
 * type notation and have to change together, as do the Encoder and Decoder branches for a kind.
 * Both walks need the same visiting order, or a reference turns up before its object.
 */
#include "foundation/save/json_format.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "foundation/save/saved_graph.h"

namespace ly {
namespace {

using Json = nlohmann::json;
constexpr const char* kFormatName = "Linkyard saved data";

// Raised when the JSON parses but its content breaks the format, and by the Encoder when nesting
// is too deep. A caller that catches std::exception, as JsonDataStorage does, gets these and the
// parser's own errors alike.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// nlohmann prints non-finite numbers as null, which the Decoder would take for an empty value, so
// they travel as text. A float arrives widened: 0.1f is written as 0.10000000149011612 and narrows
// back to the same float.
Json NumberToJson(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

// Whole numbers are accepted too, so 3 serves where 3.0 is meant. The three words must match
// NumberToJson exactly; "nan" throws.
double NumberFromJson(const Json& json) {
    if (json.is_number()) return json.get<double>();
    if (json == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (json == "Infinity") return std::numeric_limits<double>::infinity();
    if (json == "-Infinity") return -std::numeric_limits<double>::infinity();
    throw JsonError("a number was expected");
}

// The words TypeText accepts for these kinds. TypeTextOf writes them through Describe(), so each
// word has to equal that description, or a written file cannot be read back.
constexpr std::pair<SavedKind, const char*> kOtherPrimitiveWords[] = {
    {SavedKind::Byte, "byte"},     {SavedKind::SByte, "sbyte"}, {SavedKind::Int16, "int16"},
    {SavedKind::UInt16, "uint16"}, {SavedKind::Int64, "int64"}, {SavedKind::UInt32, "uint32"},
    {SavedKind::UInt64, "uint64"}, {SavedKind::Char, "char"},   {SavedKind::Decimal, "decimal"},
};

// Declared early because Encoder::OtherScalar calls it ahead of its definition.
std::string CharText(std::uint32_t code);

// The type text of json_format.h: the type's description, with the library of a class named in it
// unless it is the game's (a platform class has none). A foreign class's name may hold brackets and
// commas, so it and every library go in braces, which type names never contain.
std::string TypeTextOf(const SavedType& type) {
    // A list of the record Packs.CellData from a library called Mods becomes
    // list<record:Packs.CellData@{Mods}>; from the game's library it is
    // list<record:Packs.CellData>.
    switch (type.Kind()) {
        case SavedKind::Enum:
        case SavedKind::Record:
            return type.Describe() + (type.Library() == kGameLibrary ? "" : "@{" + type.Library() + "}");
        case SavedKind::Foreign:
            return "class:{" + type.Name() + "}" +
                   (type.Library().empty() ? "" : "@{" + type.Library() + "}");
        case SavedKind::List: return "list<" + TypeTextOf(type.Element()) + ">";
        case SavedKind::Set: return "set<" + TypeTextOf(type.Element()) + ">";
        case SavedKind::Array: return "array<" + TypeTextOf(type.Element()) + ">";
        case SavedKind::Map:
            return "map<" + TypeTextOf(type.Element()) + "," + TypeTextOf(type.MapValue()) + ">";
        default: return type.Describe();
    }
}

// One Encoder serves one store, because _ids carries over from entry to entry; that is how two
// entries can share an object.
class Encoder {
public:
    Json Store(const DataDict& data) {
        Json entries = Json::object();
        // Ids are given out in the order of Items(), while the Decoder visits entries by sorted
        // key, so the two orders have to agree where entries share objects.
        for (const auto& [key, value] : data.Items()) entries[key] = Encode(value, SavedType::Object(), 0);
        return Json{{"format", kFormatName}, {"version", 1}, {"entries", std::move(entries)}};
    }

private:
    // Writes a value in the shape its slot needs. The int 3 is a bare 3 in an int slot, but in an
    // object slot it is wrapped with its type. An object is wrapped with its id in either slot,
    // and gets a type only where the slot does not tell it.
    Json Encode(const SavedValue& value, const SavedType& slot, int depth) {
        if (IsNull(value)) return nullptr;
        auto* object = std::get_if<SavedObjectPtr>(&value);
        if (object) {
            // Identity is the address, not the content: two equal lists get two ids, while one
            // list held twice gets an id and then a ref.
            auto known = _ids.find(object->get());
            if (known != _ids.end()) return Json{{"ref", known->second}};
        }
        Json json = Json::object();
        if (slot.Kind() == SavedKind::Object) json["type"] = TypeTextOf(*TypeOfValue(value));
        if (!object) {
            if (slot.Kind() != SavedKind::Object) return Scalar(value);
            json["value"] = Scalar(value);
            return json;
        }
        // depth counts the objects around this one, so an entry's own object has depth 0.
        // Decoder::Object makes the same test, so the two limits stay equal.
        if (depth + 1 > kMaxSavedDepth) throw JsonError("saved objects nested too deeply");
        int id = int(_ids.size()) + 1;
        // Registered before the body is encoded, so an outer object has a lower id than the new
        // ones inside it, and a mention of the object within its own body ends in a ref instead of
        // endless recursion.
        _ids.emplace(object->get(), id);
        json["id"] = id;
        json["value"] = Body(**object, depth);
        return json;
    }

    // Picks the JSON form by the alternative the variant holds; if constexpr lets each branch
    // compile for its own type alone. An enum is written as its number, since its name is in the
    // type text. The last branch completes the visit for empty values and objects, which Encode
    // handles before calling this.
    static Json Scalar(const SavedValue& value) {
        return std::visit(
            [](const auto& v) -> Json {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, OtherPrimitive>)
                    return OtherScalar(v);
                else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::int32_t> ||
                                   std::is_same_v<V, std::string>)
                    return v;
                else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>)
                    return NumberToJson(double(v));
                else if constexpr (std::is_same_v<V, DateTime>)
                    return v.ToRoundTripString();
                else if constexpr (std::is_same_v<V, TimeSpan>)
                    return v.ToString();
                else if constexpr (std::is_same_v<V, EnumValue>)
                    return v.value;
                else
                    return nullptr;
            },
            value);
    }

    // The bits of signed kinds hold a 64-bit two's complement, so they are cast back first: -5
    // would otherwise come out as 18446744073709551611.
    static Json OtherScalar(const OtherPrimitive& v) {
        switch (v.type->Kind()) {
            case SavedKind::SByte:
            case SavedKind::Int16:
            case SavedKind::Int64: return std::int64_t(v.bits);
            case SavedKind::Char: return CharText(std::uint32_t(v.bits));
            case SavedKind::Decimal: return v.text;
            default: return v.bits;
        }
    }

    // Writes an object's content without its id or type, passing children a depth one greater. The
    // casts rely on Kind() matching the object's real class; the default branch serves records.
    Json Body(const SavedObject& object, int depth) {
        const SavedType& type = object.Type();
        // Starts as an array and not as null, so an empty collection is written as [], which
        // Decoder::Array accepts.
        Json body = Json::array();
        switch (type.Kind()) {
            case SavedKind::Array:
                for (const auto& item : static_cast<const ArrayObject&>(object).Items())
                    body.push_back(Encode(item, type.Element(), depth + 1));
                return body;
            case SavedKind::Foreign: {
                const auto& record = static_cast<const ForeignRecord&>(object);
                // Values go in their self-describing form: a member may hold another class than it names.
                for (const auto& member : record.Members())
                    body.push_back(Json{{"member", member.name},
                                        {"declared", TypeTextOf(*member.type)},
                                        {"value", Encode(member.value, SavedType::Object(), depth + 1)}});
                return Json{{"inline", record.InlineValue()}, {"members", std::move(body)}};
            }
            case SavedKind::List:
                for (const auto& item : static_cast<const ListObject&>(object).Items())
                    body.push_back(Encode(item, type.Element(), depth + 1));
                return body;
            case SavedKind::Set:
                for (const auto& item : static_cast<const SetObject&>(object).Items())
                    body.push_back(Encode(item, type.Element(), depth + 1));
                return body;
            case SavedKind::Map:
                // JSON object keys can only be text, so a map becomes pairs. A braced list is
                // evaluated left to right, which numbers objects in the key before those in the
                // value, as the Decoder reads them.
                for (const auto& [key, value] : static_cast<const MapObject&>(object).Entries())
                    body.push_back(Json::array(
                        {Encode(key, type.Element(), depth + 1), Encode(value, type.MapValue(), depth + 1)}));
                return body;
            default: {
                Json fields = Json::object();
                const auto& record = static_cast<const SavedRecord&>(object);
                // Ids follow the declared field order although nlohmann prints the fields sorted
                // by name. If field b comes before field a and both hold one object, b gets the id
                // and a the ref; the Decoder also goes by declared order and meets b first.
                for (const auto& field : record.Info().Fields())
                    fields[field.name] = Encode(field.get(record), *field.type, depth + 1);
                return fields;
            }
        }
    }

    // Keyed by address without owning the objects, which have to stay alive during the walk. A new
    // id is the size plus one, so removing an entry would hand out a number twice.
    std::unordered_map<const SavedObject*, int> _ids;
};

// A Char as text: its UTF-8 form.
std::string CharText(std::uint32_t code) {
    std::string text;
    // The code's size decides the byte count: 0xE9 gives 0xC3 0xA9, and 0x20AC gives 0xE2 0x82
    // 0xAC. Trailing bytes carry six bits each.
    if (code < 0x80) {
        text += char(code);
    } else if (code < 0x800) {
        text += char(0xc0 | (code >> 6));
        text += char(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        text += char(0xe0 | (code >> 12));
        text += char(0x80 | ((code >> 6) & 0x3f));
        text += char(0x80 | (code & 0x3f));
    } else {
        text += char(0xf0 | (code >> 18));
        text += char(0x80 | ((code >> 12) & 0x3f));
        text += char(0x80 | ((code >> 6) & 0x3f));
        text += char(0x80 | (code & 0x3f));
    }
    return text;
}

// The one code point of a Char's text, or -1.
std::int64_t CharCode(const std::string& text) {
    // Going through uint8_t keeps bytes from 0x80 upwards positive where char is signed.
    auto byte = [&](std::size_t i) { return std::uint32_t(std::uint8_t(text[i])); };
    // The length has to fit the lead byte, so empty text or two characters fall through to -1. For
    // 0xC3 0xA9, 0x03 << 6 is 0xC0, and adding 0x29 gives 0xE9.
    if (text.size() == 1 && byte(0) < 0x80) return byte(0);
    if (text.size() == 2 && (byte(0) & 0xe0) == 0xc0) return ((byte(0) & 0x1f) << 6) | (byte(1) & 0x3f);
    if (text.size() == 3 && (byte(0) & 0xf0) == 0xe0)
        return ((byte(0) & 0x0f) << 12) | ((byte(1) & 0x3f) << 6) | (byte(2) & 0x3f);
    if (text.size() == 4 && (byte(0) & 0xf8) == 0xf0)
        return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3f) << 12) | ((byte(2) & 0x3f) << 6) |
               (byte(3) & 0x3f);
    return -1;
}

// Reads the type text of json_format.h.
class TypeText {
public:
    // Keeps only a view, so the text has to outlive Parse(). The Decoder's temporary strings last
    // until the end of the expression that parses them.
    explicit TypeText(std::string_view text) : _text(text) {}
    const SavedType& Parse() {
        const SavedType& type = Type(0);
        // Without this check "int>" would pass as int.
        if (_pos != _text.size()) throw JsonError("malformed type");
        return type;
    }

private:
    // Reads one type at _pos and leaves _pos just behind it, calling itself for the parts of a
    // collection. In map<string,list<int>> the word map stops at its bracket, string stops at the
    // comma, list takes int and the first closing bracket, and the second one closes the map.
    const SavedType& Type(int depth) {
        // Bounds the recursion, whose depth the text decides: 32 collections around a plain type
        // pass, 33 throw.
        if (depth > 32) throw JsonError("type nested too deeply");
        // Handled before the word scan, because a foreign name may hold the characters that end a
        // word. The step of 6 skips "class:" and leaves the brace for Braced().
        if (_text.substr(_pos).starts_with("class:{")) {
            _pos += 6;
            std::string name = Braced();
            return SavedType::Foreign(name, Library().value_or(""));
        }
        std::size_t start = _pos;
        while (_pos < _text.size() && _text[_pos] != '<' && _text[_pos] != '>' && _text[_pos] != ',' &&
               _text[_pos] != '@')
            ++_pos;
        std::string_view word = _text.substr(start, _pos - start);
        if (word == "bool") return SavedType::Bool();
        if (word == "int") return SavedType::Int();
        if (word == "float") return SavedType::Float();
        if (word == "double") return SavedType::Double();
        if (word == "datetime") return SavedType::DateTime();
        if (word == "timespan") return SavedType::TimeSpan();
        if (word == "string") return SavedType::String();
        if (word == "object") return SavedType::Object();
        for (const auto& [kind, name] : kOtherPrimitiveWords)
            if (word == name) return SavedType::OtherPrimitive(kind);
        // Library() moves _pos past the library part, so it has to run even when Named makes no
        // use of the result. word is a view into _text and stays valid.
        if (word.starts_with("enum:") || word.starts_with("record:")) return Named(word, Library());
        if (word == "list" || word == "set" || word == "array") {
            Expect('<');
            const SavedType& element = Type(depth + 1);
            Expect('>');
            if (word == "array") return SavedType::ArrayOf(element);
            return word == "list" ? SavedType::ListOf(element) : SavedType::SetOf(element);
        }
        if (word == "map") {
            Expect('<');
            const SavedType& key = Type(depth + 1);
            Expect(',');
            const SavedType& value = Type(depth + 1);
            Expect('>');
            return SavedType::MapOf(key, value);
        }
        throw JsonError("unknown type '" + std::string(word) + "'");
    }

    // "{text}" at the current place.
    std::string Braced() {
        Expect('{');
        std::size_t end = _text.find('}', _pos);
        if (end == std::string_view::npos) throw JsonError("malformed type");
        std::string text(_text.substr(_pos, end - _pos));
        _pos = end + 1;
        return text;
    }

    // "@{library}" after a class name, or nullopt.
    std::optional<std::string> Library() {
        if (_pos >= _text.size() || _text[_pos] != '@') return std::nullopt;
        ++_pos;
        return Braced();
    }

    // A type already known under the name is used whatever library the text gives. An unknown enum
    // is created if CanCreateEnum allows it, in the game's library when none is written; an
    // unknown record throws. The 5 and 7 are the lengths of "enum:" and "record:". The last test
    // also refuses a known name under the wrong prefix.
    static const SavedType& Named(std::string_view word, const std::optional<std::string>& library) {
        bool isEnum = word.starts_with("enum:");
        std::string name(word.substr(isEnum ? 5 : 7));
        const SavedType* type = SavedType::FindNamed(name);
        if (!type && isEnum && SavedType::CanCreateEnum(name))
            type = &SavedType::Enum(name, library.value_or(kGameLibrary));
        if (!type || (type->Kind() == SavedKind::Enum) != isEnum)
            throw JsonError("unknown type '" + name + "'");
        return *type;
    }

    void Expect(char c) {
        if (_pos >= _text.size() || _text[_pos] != c) throw JsonError("malformed type");
        ++_pos;
    }

    std::string_view _text;
    std::size_t _pos = 0;
};

// One Decoder reads one document, since ids mean nothing outside it. An id sits in _open while its
// body is being read and moves to _objects once the object is complete.
class Decoder {
public:
    std::unique_ptr<DataDict> Store(const Json& document) {
        if (!document.is_object() || !document.contains("entries") || !document["entries"].is_object())
            throw JsonError("not a saved-data document");
        // A document without a version is accepted; one that states it must say 1.
        if (document.contains("version") && document["version"] != 1) throw JsonError("unsupported version");
        auto data = std::make_unique<DataDict>();
        // nlohmann keeps members sorted by key, so the order of entries in the file's text has no
        // effect here.
        for (const auto& [key, value] : document["entries"].items())
            data->SetData(key, Decode(value, SavedType::Object(), 0));
        return data;
    }

private:
    SavedValue Decode(const Json& json, const SavedType& slot, int depth) {
        // Encode writes an empty value as null in any slot, so this comes before the type checks.
        if (json.is_null()) return {};
        const SavedType* type = &slot;
        // Comes before the slot's type is looked at, because a reference carries no type. A record
        // field named "ref" is not mistaken for one, as fields sit deeper, under "value".
        if (json.is_object() && json.contains("ref")) return Reference(json["ref"]);
        if (slot.Kind() == SavedKind::Object) {
            if (!json.is_object() || !json.contains("type") || !json["type"].is_string())
                throw JsonError("a value without its type");
            type = &TypeText(json["type"].get<std::string>()).Parse();
            // The word object describes a slot; a value in such a slot has to name its concrete
            // type.
            if (type->Kind() == SavedKind::Object) throw JsonError("a value of type object");
            if (!type->IsObjectKind()) return Scalar(Field(json, "value"), *type);
        }
        if (!type->IsObjectKind()) return Scalar(json, *type);
        if (!json.is_object() || !json.contains("id") || !json["id"].is_number_integer())
            throw JsonError("an object without its id");
        return Object(json["id"].get<std::int64_t>(), Field(json, "value"), *type, depth);
    }

    // Tests before indexing, because operator[] on a const nlohmann object requires the key to
    // exist. The result refers into the document and lives as long as it does.
    static const Json& Field(const Json& json, const char* name) {
        if (!json.is_object() || !json.contains(name))
            throw JsonError(std::string("missing \"") + name + "\"");
        return json[name];
    }

    SavedValue Reference(const Json& ref) {
        if (!ref.is_number_integer()) throw JsonError("a malformed reference");
        auto id = ref.get<std::int64_t>();
        auto it = _objects.find(id);
        // Hands out the same shared pointer, so both places hold one object again and a change
        // through one shows in the other.
        if (it != _objects.end()) return it->second;
        // An id still in _open belongs to one of the objects around this reference.
        throw JsonError(_open.count(id) ? "an object that contains itself" : "a reference before its object");
    }

    static SavedValue Scalar(const Json& json, const SavedType& type) {
        switch (type.Kind()) {
            case SavedKind::Bool:
                if (json.is_boolean()) return json.get<bool>();
                break;
            case SavedKind::Int:
            case SavedKind::Enum:
                if (json.is_number_integer()) {
                    auto value = json.get<std::int64_t>();
                    if (value < std::numeric_limits<std::int32_t>::min() ||
                        value > std::numeric_limits<std::int32_t>::max())
                        throw JsonError("an int out of range");
                    if (type.Kind() == SavedKind::Int) return std::int32_t(value);
                    return EnumValue{&type, std::int32_t(value)};
                }
                break;
            case SavedKind::Float: {
                double value = NumberFromJson(json);
                // Compared as a double before narrowing: 1e39 throws, while infinities and NaN
                // skip the test and are kept.
                if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
                    throw JsonError("a float out of range");
                return float(value);
            }
            case SavedKind::Double: return NumberFromJson(json);
            case SavedKind::DateTime:
                if (json.is_string()) return DateTime::ParseRoundTrip(json.get<std::string>());
                break;
            case SavedKind::TimeSpan:
                if (json.is_string()) return TimeSpan::Parse(json.get<std::string>());
                break;
            case SavedKind::String:
                if (json.is_string()) return json.get<std::string>();
                break;
            default:
                if (type.IsOtherPrimitive()) return OtherScalar(json, type);
                break;
        }
        throw JsonError("a value that is not a " + type.Describe());
    }

    static SavedValue OtherScalar(const Json& json, const SavedType& type) {
        auto integer = [&](std::int64_t lo, std::uint64_t hi) -> SavedValue {
            // The parser stores non-negative integers as unsigned and negative ones as signed, so
            // hi limits the first sort and lo the second. For an sbyte, 200 fails against 0x7f; -5
            // passes and is kept as 64-bit two's complement, which Encoder::OtherScalar turns
            // back.
            if (json.is_number_unsigned() && json.get<std::uint64_t>() <= hi)
                return OtherPrimitive{&type, json.get<std::uint64_t>(), {}};
            if (json.is_number_integer() && !json.is_number_unsigned() && json.get<std::int64_t>() >= lo)
                return OtherPrimitive{&type, std::uint64_t(json.get<std::int64_t>()), {}};
            throw JsonError("a value that is not a " + type.Describe());
        };
        switch (type.Kind()) {
            case SavedKind::Byte: return integer(0, 0xff);
            case SavedKind::SByte: return integer(-0x80, 0x7f);
            case SavedKind::Int16: return integer(-0x8000, 0x7fff);
            case SavedKind::UInt16: return integer(0, 0xffff);
            case SavedKind::UInt32: return integer(0, 0xffffffffULL);
            case SavedKind::Int64:
                return integer(std::numeric_limits<std::int64_t>::min(),
                               std::numeric_limits<std::int64_t>::max());
            case SavedKind::UInt64: return integer(0, std::numeric_limits<std::uint64_t>::max());
            case SavedKind::Char: {
                std::int64_t code = json.is_string() ? CharCode(json.get<std::string>()) : -1;
                if (code < 0) throw JsonError("a char that is not one character");
                return OtherPrimitive{&type, std::uint64_t(code), {}};
            }
            default: {
                if (!json.is_string()) throw JsonError("a decimal that is not text");
                std::string text = json.get<std::string>();
                // Allows a leading minus, digits and one point, with at least one digit: -1.50
                // passes, while 1-5, 1.2.3 and a lone minus throw. The text is kept as written, so
                // trailing zeros survive.
                bool digit = false, point = false, good = !text.empty();
                for (std::size_t i = 0; i < text.size() && good; ++i) {
                    if (text[i] >= '0' && text[i] <= '9')
                        digit = true;
                    else if (text[i] == '.' && !point)
                        point = true;
                    else
                        good = i == 0 && text[i] == '-';
                }
                if (!good || !digit) throw JsonError("a malformed decimal");
                return OtherPrimitive{&type, 0, text};
            }
        }
    }

    SavedValue Object(std::int64_t id, const Json& body, const SavedType& type, int depth) {
        if (depth + 1 > kMaxSavedDepth) throw JsonError("saved objects nested too deeply");
        // The insert both tests and marks the id, so an id fails whether its first use is finished
        // or still being read.
        if (_objects.count(id) || !_open.insert(id).second) throw JsonError("an object id used twice");
        SavedObjectPtr object;
        switch (type.Kind()) {
            case SavedKind::List: {
                auto list = std::make_shared<ListObject>(type.Element());
                for (const auto& item : Array(body)) list->Add(Decode(item, type.Element(), depth + 1));
                object = list;
                break;
            }
            case SavedKind::Set: {
                auto set = std::make_shared<SetObject>(type.Element());
                // Repeats are found here and refused, not dropped, so AppendDistinct receives only
                // values that differ under SavedValueOrder.
                std::set<SavedValue, SavedValueOrder> seen;
                for (const auto& item : Array(body)) {
                    SavedValue value = Decode(item, type.Element(), depth + 1);
                    if (!seen.insert(value).second) throw JsonError("a set element written twice");
                    set->AppendDistinct(std::move(value));
                }
                object = set;
                break;
            }
            case SavedKind::Map: {
                auto map = std::make_shared<MapObject>(type.Element(), type.MapValue());
                std::set<SavedValue, SavedValueOrder> seen;
                for (const auto& pair : Array(body)) {
                    if (!pair.is_array() || pair.size() != 2)
                        throw JsonError("a map entry that is not a pair");
                    // The key gets its own statement so that it is decoded before the value. As
                    // two arguments of one call their order would be unspecified, and the value
                    // may refer to an object first written in the key.
                    SavedValue key = Decode(pair[0], type.Element(), depth + 1);
                    if (!seen.insert(key).second) throw JsonError("a map key written twice");
                    map->AppendDistinct(std::move(key), Decode(pair[1], type.MapValue(), depth + 1));
                }
                object = map;
                break;
            }
            case SavedKind::Array: {
                auto array = std::make_shared<ArrayObject>(type.Element());
                for (const auto& item : Array(body)) array->Add(Decode(item, type.Element(), depth + 1));
                object = array;
                break;
            }
            case SavedKind::Foreign: {
                if (!body.is_object() || !body.contains("members"))
                    throw JsonError("a class without its members");
                // A missing flag counts as false.
                bool isInline = body.contains("inline") && body["inline"] == true;
                auto record = std::make_shared<ForeignRecord>(type, isInline);
                for (const auto& member : Array(body["members"])) {
                    const Json& name = Field(member, "member");
                    const Json& declared = Field(member, "declared");
                    if (!name.is_string() || !declared.is_string()) throw JsonError("a malformed member");
                    const SavedType& memberType = TypeText(declared.get<std::string>()).Parse();
                    record->Add({name.get<std::string>(), &memberType,
                                 Decode(Field(member, "value"), SavedType::Object(), depth + 1)});
                }
                object = record;
                break;
            }
            default: {
                if (!body.is_object()) throw JsonError("a record that is not an object");
                auto record = type.Record().Create();
                // Goes through the declared fields, not the JSON members: a field absent from the
                // file keeps what Create() gave it, and an unknown name in the file is ignored.
                for (const auto& field : type.Record().Fields())
                    if (body.contains(field.name))
                        field.set(*record, Decode(body[field.name], *field.type, depth + 1));
                object = record;
                break;
            }
        }
        // Until here no reference can reach the object, so a half-filled one is not handed out.
        _open.erase(id);
        _objects.emplace(id, object);
        return object;
    }

    static const Json& Array(const Json& json) {
        if (!json.is_array()) throw JsonError("a collection that is not an array");
        return json;
    }

    std::unordered_map<std::int64_t, SavedObjectPtr> _objects;
    std::unordered_set<std::int64_t> _open;
};

}  // namespace

// Indents with one tab per level and keeps non-ASCII text as UTF-8. The replace handler puts
// U+FFFD where a string holds invalid UTF-8; the default handler would throw and the store would
// not be written.
std::string WriteJsonStore(const DataDict& data) {
    return Encoder().Store(data).dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

std::unique_ptr<DataDict> ReadJsonStore(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return Decoder().Store(Json::parse(text));
}

}  // namespace ly
