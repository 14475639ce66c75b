#pragma once
// Whole-graph helpers over the objects a store holds, shared by the file readers.

#include "foundation/save/data_dict.h"

namespace ly {

// The deepest chain of objects holding objects a file may bring in. Freeing a chain recurses once
// per link, so a hostile file must not bring in an unbounded one; real saves nest a few levels.
inline constexpr int kMaxSavedDepth = 1000;

struct GraphShape {
    bool hasCycle = false;
    // Objects on the longest chain from an entry down (0 when the store holds no objects);
    // meaningful only without a cycle.
    int depth = 0;
};

// Iterative, so deep nesting costs no stack.
GraphShape InspectGraph(const DataDict& data);
// Drops every object the given one holds (elements, entries, object fields), so that a
// half-built graph with cycles can be freed.
void ReleaseHeldObjects(SavedObject& object);

}  // namespace ly
