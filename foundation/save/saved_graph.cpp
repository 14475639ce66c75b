/*
 * Measures and takes apart the graph of objects a store holds. InspectGraph walks down from the
 * top-level entries, entering an object no more than once even when it is shared, and stops at the
 * first cycle. ReleaseHeldObjects empties a single object and does not follow what it held, so the
 * caller has to apply it to the objects that form a cycle.
 */
#include "foundation/save/saved_graph.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace ly {

GraphShape InspectGraph(const DataDict& data) {
    // Depth-first with an explicit stack; a finished object remembers the longest chain below it.
    constexpr int kInProgress = -1;
    // Absent means not seen yet, kInProgress means on the current path, and a positive number is
    // the finished depth.
    std::unordered_map<const SavedObject*, int> depthOf;
    struct Frame {
        const SavedObject* object;
        std::vector<const SavedObject*> children;
        std::size_t next = 0;
        int deepestChild = 0;
    };
    auto enter = [&depthOf](std::vector<Frame>& stack, const SavedObject* object) {
        depthOf[object] = kInProgress;
        Frame frame{object, {}, 0, 0};
        ForEachHeldValue(*object, [&frame](const SavedValue& value) {
            if (auto* held = std::get_if<SavedObjectPtr>(&value); held && *held)
                frame.children.push_back(held->get());
        });
        stack.push_back(std::move(frame));
    };
    GraphShape shape;
    for (const auto& [key, value] : data.Items()) {
        auto* top = std::get_if<SavedObjectPtr>(&value);
        if (!top || !*top) continue;
        // An entry reached from an earlier one adds nothing, as its depth went into shape.depth
        // when it was finished.
        if (auto known = depthOf.find(top->get()); known != depthOf.end()) continue;
        std::vector<Frame> stack;
        enter(stack, top->get());
        while (!stack.empty()) {
            Frame& frame = stack.back();
            if (frame.next == frame.children.size()) {
                // An object without children gets depth 1 and its holder 2, so a list of flat
                // records counts as 2.
                int depth = frame.deepestChild + 1;
                depthOf[frame.object] = depth;
                shape.depth = std::max(shape.depth, depth);
                stack.pop_back();
                if (!stack.empty()) stack.back().deepestChild = std::max(stack.back().deepestChild, depth);
                continue;
            }
            // The index moves on before enter runs, because its push_back may move the frames and
            // leave this reference dangling.
            const SavedObject* child = frame.children[frame.next++];
            auto mark = depthOf.find(child);
            if (mark == depthOf.end()) {
                enter(stack, child);
            } else if (mark->second == kInProgress) {
                shape.hasCycle = true;
                return shape;
            } else {
                // A shared object that is already finished lends its known depth instead of being
                // walked again.
                frame.deepestChild = std::max(frame.deepestChild, mark->second);
            }
        }
    }
    return shape;
}

void ReleaseHeldObjects(SavedObject& object) {
    switch (object.Type().Kind()) {
        case SavedKind::List: static_cast<ListObject&>(object).Clear(); break;
        case SavedKind::Set: static_cast<SetObject&>(object).Clear(); break;
        case SavedKind::Map: static_cast<MapObject&>(object).Clear(); break;
        case SavedKind::Array: static_cast<ArrayObject&>(object).Clear(); break;
        case SavedKind::Foreign: static_cast<ForeignRecord&>(object).Clear(); break;
        case SavedKind::Record: {
            auto& record = static_cast<SavedRecord&>(object);
            // Fields that can hold an object are set to null; value kinds are skipped, since null
            // is an error for them.
            for (const auto& field : record.Info().Fields())
                if (field.type->IsObjectKind() || field.type->Kind() == SavedKind::Object)
                    field.set(record, {});
            break;
        }
        default: break;
    }
}

}  // namespace ly
