#pragma once
// The JSON form of a store, used by the JSON store's file and by the save tool. Every value shows
// its kind:
//     {"format": "Linkyard saved data", "version": 1, "entries": {
//         "Level":   {"type": "int", "value": 3},
//         "Owned":   {"type": "set<string>", "id": 1, "value": ["egg_1"]},
//         "Alias":   {"ref": 1},                        <- the same object as "Owned"
//         "Cells":   {"type": "list<record:Packs.CellData>", "id": 2,
//                     "value": [{"id": 3, "value": {"x": 0, "y": 1, "iconIndex": 4}}]},
//         "Nothing": null}}
// Types: bool, int, float, double, datetime (round-trip text), timespan ([-][d.]hh:mm:ss[.fffffff]),
// string, object, enum:Name, record:Name, list<T>, set<T>, map<K,V> (a list of [key, value] pairs).
// Inside a typed slot (a list element, a field, a key) the value is written bare, without "type";
// only `object` slots and entries carry it. Objects get an "id" when written and are referenced as
// {"ref": id} afterwards. A reference must follow its object in the order the reader visits the
// document: entries by key, elements in order, record fields in their declared order. Non-finite floats
// are "NaN", "Infinity" and "-Infinity". Objects nest at most kMaxSavedDepth deep.

#include <memory>
#include <string>
#include <string_view>

#include "foundation/save/data_dict.h"

namespace ly {

std::string WriteJsonStore(const DataDict& data);
// Accepts a leading byte-order mark. Throws (std::exception) on malformed or mistyped documents.
std::unique_ptr<DataDict> ReadJsonStore(std::string_view text);

}  // namespace ly
