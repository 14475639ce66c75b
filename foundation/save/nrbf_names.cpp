/*
 * Translates between SavedType and the platform's type names, in both directions. For writing,
 * TypeName builds a name recursively and Argument wraps each generic argument with its library;
 * PairName and ComparerName reuse these for the helper types of a map or set. For reading,
 * TypeFromName lets NameParser split the text into a tree of ParsedName, which FromParsed resolves
 * from the innermost arguments outwards. Library names are written but skipped on reading, so
 * other versions of a library give the same type. Unknown or malformed names give null, while an
 * unknown primitive code throws.
 */
#include "foundation/save/nrbf_names.h"

#include <string_view>
#include <utility>
#include <vector>

#include "foundation/save/nrbf_bytes.h"
#include "foundation/save/nrbf_format.h"

namespace ly::nrbf {
namespace {

constexpr const char* kGeneric = "System.Collections.Generic.";

// Read in both directions, by TypeName from kind to name and by FromParsed from name to kind. The
// common primitives are not here, as both functions list them themselves.
constexpr std::pair<SavedKind, const char*> kOtherPrimitiveNames[] = {
    {SavedKind::Byte, "System.Byte"},       {SavedKind::SByte, "System.SByte"},
    {SavedKind::Int16, "System.Int16"},     {SavedKind::UInt16, "System.UInt16"},
    {SavedKind::Int64, "System.Int64"},     {SavedKind::UInt32, "System.UInt32"},
    {SavedKind::UInt64, "System.UInt64"},   {SavedKind::Char, "System.Char"},
    {SavedKind::Decimal, "System.Decimal"},
};

// PrimitiveCode searches this by kind and PrimitiveType by code. The first match wins, so each
// kind and each code must stand in one row only.
constexpr std::pair<SavedKind, std::uint8_t> kPrimitiveCodes[] = {
    {SavedKind::Bool, kBoolean},  {SavedKind::Int, kInt32},         {SavedKind::Float, kSingle},
    {SavedKind::Double, kDouble}, {SavedKind::DateTime, kDateTime}, {SavedKind::TimeSpan, kTimeSpan},
    {SavedKind::Byte, kByte},     {SavedKind::SByte, kSByte},       {SavedKind::Int16, kInt16},
    {SavedKind::UInt16, kUInt16}, {SavedKind::Int64, kInt64},       {SavedKind::UInt32, kUInt32},
    {SavedKind::UInt64, kUInt64}, {SavedKind::Char, kChar},         {SavedKind::Decimal, kDecimal},
};

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "[" + std::string at -O2.
std::string Argument(const SavedType& type) {
    // Gives the bracketed "[type name, library]" form that NameParser::Type takes apart again.
    std::string text(1, '[');
    text += TypeName(type);
    text += ", ";
    text += LibraryOf(type);
    text += ']';
    return text;
}

// A parsed name: the plain name, generic arguments and whether it is an array.
struct ParsedName {
    std::string name;
    std::vector<ParsedName> arguments;
};

class NameParser {
public:
    // Keeps a view, so the text must outlive the parser.
    explicit NameParser(std::string_view text) : _text(text) {}

    // Parses a whole type name; false when it is malformed or too deep.
    bool Parse(ParsedName& out) { return Type(out, 0) && _pos == _text.size(); }

private:
    // Reads one name and, if "[[" follows, its arguments by recursion. It stops at the first
    // character that is not its own, and Parse then checks that the whole text was used.
    bool Type(ParsedName& out, int depth) {
        // Bounds the recursion, as the nesting depth comes from the text.
        if (depth > 16) return false;
        std::size_t start = _pos;
        while (_pos < _text.size() && _text[_pos] != '[' && _text[_pos] != ']' && _text[_pos] != ',') ++_pos;
        out.name = std::string(_text.substr(start, _pos - start));
        if (out.name.empty()) return false;
        // The first bracket opens the argument list and the second the first argument. Only the
        // first is stepped over here, so that each turn of the loop can eat its own. In "D[[A,
        // x],[B, y]]" the loop runs twice: A, then the comma after its closing bracket, then B.
        if (Peek("[[")) {
            ++_pos;
            do {
                if (!Eat('[')) return false;
                out.arguments.emplace_back();
                // The reference to the last argument stays valid meanwhile, because the recursion
                // adds to that argument's own list and not to this one.
                if (!Type(out.arguments.back(), depth + 1)) return false;
                // The library name runs to the closing bracket; it is ignored.
                if (Eat(',')) {
                    while (_pos < _text.size() && _text[_pos] != ']' && _text[_pos] != '[') ++_pos;
                }
                if (!Eat(']')) return false;
            } while (Eat(','));
            if (!Eat(']')) return false;
        }
        return true;
    }
    // substr throws when the position is past the end, which can't happen: _pos moves only over
    // characters already seen to be there. At the very end it gives an empty view, which matches
    // no token.
    bool Peek(std::string_view token) const { return _text.substr(_pos, token.size()) == token; }
    bool Eat(char c) {
        if (_pos >= _text.size() || _text[_pos] != c) return false;
        ++_pos;
        return true;
    }

    std::string_view _text;
    std::size_t _pos = 0;
};

const SavedType* FromParsed(const ParsedName& parsed) {
    const std::string& name = parsed.name;
    std::vector<const SavedType*> arguments;
    for (const auto& argument : parsed.arguments) {
        arguments.push_back(FromParsed(argument));
        // One unknown argument makes the whole type unknown: a list of an unresolved type gives
        // null too.
        if (!arguments.back()) return nullptr;
    }
    if (arguments.empty()) {
        // Holds functions rather than types, so that a factory is called only for the name that
        // matches.
        static const std::pair<const char*, const SavedType& (*)()> kSystemTypes[] = {
            {"System.Boolean", &SavedType::Bool},      {"System.Int32", &SavedType::Int},
            {"System.Single", &SavedType::Float},      {"System.Double", &SavedType::Double},
            {"System.DateTime", &SavedType::DateTime}, {"System.TimeSpan", &SavedType::TimeSpan},
            {"System.String", &SavedType::String},     {"System.Object", &SavedType::Object},
        };
        for (const auto& [systemName, type] : kSystemTypes)
            if (name == systemName) return &type();
        for (const auto& [kind, systemName] : kOtherPrimitiveNames)
            if (name == systemName) return &SavedType::OtherPrimitive(kind);
        // Reached after both tables, so a system name is never looked up among the named types.
        return SavedType::FindNamed(name);
    }
    // The argument count is checked with the name, so a "List`1" that carries two arguments falls
    // through to null.
    if (arguments.size() == 1 && name == std::string(kGeneric) + "List`1")
        return &SavedType::ListOf(*arguments[0]);
    if (arguments.size() == 1 && name == std::string(kGeneric) + "HashSet`1")
        return &SavedType::SetOf(*arguments[0]);
    if (arguments.size() == 2 && name == std::string(kGeneric) + "Dictionary`2")
        return &SavedType::MapOf(*arguments[0], *arguments[1]);
    return nullptr;
}

}  // namespace

std::string TypeName(const SavedType& type) {
    switch (type.Kind()) {
        case SavedKind::Bool: return "System.Boolean";
        case SavedKind::Int: return "System.Int32";
        case SavedKind::Float: return "System.Single";
        case SavedKind::Double: return "System.Double";
        case SavedKind::DateTime: return "System.DateTime";
        case SavedKind::TimeSpan: return "System.TimeSpan";
        case SavedKind::String: return "System.String";
        case SavedKind::Object: return "System.Object";
        case SavedKind::Enum:
        case SavedKind::Record:
        case SavedKind::Foreign: return type.Name();
        case SavedKind::Array: return TypeName(type.Element()) + "[]";
        // The outer brackets are added here and the inner ones by Argument. A list of ints becomes
        // "System.Collections.Generic.List`1[[System.Int32, ...]]", with the library in place of
        // the dots; this is the "[[" that NameParser looks for.
        case SavedKind::List: return std::string(kGeneric) + "List`1[" + Argument(type.Element()) + "]";
        case SavedKind::Set: return std::string(kGeneric) + "HashSet`1[" + Argument(type.Element()) + "]";
        case SavedKind::Map:
            return std::string(kGeneric) + "Dictionary`2[" + Argument(type.Element()) + "," +
                   Argument(type.MapValue()) + "]";
        default:
            for (const auto& [kind, systemName] : kOtherPrimitiveNames)
                if (type.Kind() == kind) return systemName;
    }
    // An empty name for a kind that no case and no table row covers.
    return {};
}

std::string LibraryOf(const SavedType& type) {
    switch (type.Kind()) {
        case SavedKind::Enum:
        case SavedKind::Record: return type.Library();
        // A foreign type without a library of its own is given the core library.
        case SavedKind::Foreign: return type.Library().empty() ? kMscorlib : type.Library();
        // An array has the library of its innermost element, however many levels deep.
        case SavedKind::Array: return LibraryOf(type.Element());
        case SavedKind::Set: return kSystemCore;
        default: return kMscorlib;
    }
}

// Names the entry type of a map: Element is the key type and MapValue the value type. The comma
// between the arguments has no space after it, unlike the one before a library, and the parser
// relies on that.
std::string PairName(const SavedType& map) {
    return std::string(kGeneric) + "KeyValuePair`2[" + Argument(map.Element()) + "," +
           Argument(map.MapValue()) + "]";
}

// The key's kind picks the comparer: one for enums, a generic one for primitives and strings, and
// the object one for everything else, such as records and lists.
std::string ComparerName(const SavedType& key) {
    switch (key.Kind()) {
        case SavedKind::Enum: return std::string(kGeneric) + "EnumEqualityComparer`1[" + Argument(key) + "]";
        case SavedKind::Bool:
        case SavedKind::Int:
        case SavedKind::Float:
        case SavedKind::Double:
        case SavedKind::DateTime:
        case SavedKind::TimeSpan:
        case SavedKind::String:
            return std::string(kGeneric) + "GenericEqualityComparer`1[" + Argument(key) + "]";
        default:
            if (key.IsOtherPrimitive())
                return std::string(kGeneric) + "GenericEqualityComparer`1[" + Argument(key) + "]";
            return std::string(kGeneric) + "ObjectEqualityComparer`1[" + Argument(key) + "]";
    }
}

// 0 means that the type is no primitive, as for String or a record; no valid code is 0.
std::uint8_t PrimitiveCode(const SavedType& type) {
    for (const auto& [kind, code] : kPrimitiveCodes)
        if (type.Kind() == kind) return code;
    return 0;
}

// The reverse of PrimitiveCode. Codes without a row, such as 4 or 17, leave the loop and throw, so
// the result is a real type.
const SavedType& PrimitiveType(std::uint8_t code) {
    for (const auto& [kind, known] : kPrimitiveCodes) {
        if (known != code) continue;
        switch (kind) {
            case SavedKind::Bool: return SavedType::Bool();
            case SavedKind::Int: return SavedType::Int();
            case SavedKind::Float: return SavedType::Float();
            case SavedKind::Double: return SavedType::Double();
            case SavedKind::DateTime: return SavedType::DateTime();
            case SavedKind::TimeSpan: return SavedType::TimeSpan();
            default: return SavedType::OtherPrimitive(kind);
        }
    }
    throw NrbfError("invalid primitive type");
}

const SavedType* TypeFromName(const std::string& name) {
    ParsedName parsed;
    // Null covers both a malformed name here and a well-formed but unknown one from FromParsed;
    // the caller can't tell them apart.
    if (!NameParser(name).Parse(parsed)) return nullptr;
    return FromParsed(parsed);
}

}  // namespace ly::nrbf
