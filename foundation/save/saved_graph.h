#pragma once
// Whole-graph helpers over the objects a store holds, shared by the file readers.

#include "foundation/save/data_dict.h"

namespace ly {

// Whether some object of the store holds itself, directly or through others. Iterative, so
// deep nesting costs no stack.
bool HasCycle(const DataDict& data);
// Drops every object the given one holds (elements, entries, object fields), so that a
// half-built graph with cycles can be freed.
void ReleaseHeldObjects(SavedObject& object);

}  // namespace ly
