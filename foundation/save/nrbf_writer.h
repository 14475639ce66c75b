#pragma once
// Writes a store, or a single saved object, as one stream of the binary save format, laid out the
// way the platform's own serializer lays it out: breadth-first with a queue of objects, an object
// met twice written once and referenced afterwards, metadata reused for later objects of a class,
// libraries written just before their first use. See docs/binary-save-format.md.

#include <string>

#include "foundation/save/data_dict.h"

namespace ly {

// The stream whose root is the store's DataDict.
std::string WriteNrbfStore(const DataDict& data);
// The stream whose root is `root` (a list, set, map or record).
std::string WriteNrbfObject(const SavedObject& root);

}  // namespace ly
