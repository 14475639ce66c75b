#pragma once
// The first half of reading a binary save: the records of a stream parsed into a graph of class,
// string and array nodes whose member values are primitives, nulls or node ids. Parsing enforces
// the format's limits (sizes against the bytes that remain, counts, nesting, ids, libraries, record
// and type codes); turning the graph into saved values is nrbf_reader's business.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/save/nrbf_bytes.h"

namespace ly::nrbf {

struct MemberType {
    std::uint8_t binary = 0;
    std::uint8_t primitive = 0;  // for Primitive and PrimitiveArray
    std::string className;       // for SystemClass and Class
    std::string library;         // for Class
};

struct ClassLayout {
    std::string name;
    std::string library;  // empty for system classes
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
    // Index of a member by name, or -1.
    int Find(std::string_view member) const;
};

struct Value {
    enum Kind : std::uint8_t { Null, Primitive, Node } kind = Null;
    std::uint8_t primitive = 0;  // type code of a primitive
    std::uint64_t bits = 0;      // its raw little-endian bytes; a Char's code point
    std::int32_t id = 0;         // the node a Node value stands for
    std::string text;            // a Decimal's text
};

struct Node {
    enum Kind : std::uint8_t { Class, String, Array } kind;
    std::size_t layout = 0;     // for Class: index into Graph::layouts
    std::string text;           // for String
    std::vector<Value> values;  // member values in member order, or array elements
    MemberType element;         // for Array: the elements' type
};

struct Graph {
    std::int32_t rootId = 0;
    std::vector<ClassLayout> layouts;
    std::unordered_map<std::int32_t, Node> nodes;
    const Node* Find(std::int32_t id) const {
        auto it = nodes.find(id);
        return it == nodes.end() ? nullptr : &it->second;
    }
};

// Parses one stream up to its MessageEnd record; bytes after it are ignored. Throws NrbfError.
Graph ParseGraph(std::string_view bytes);

}  // namespace ly::nrbf
