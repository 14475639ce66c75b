#include "foundation/save/saved_graph.h"

#include <unordered_map>
#include <vector>

namespace ly {

bool HasCycle(const DataDict& data) {
    enum Mark : unsigned char { InProgress, Done };
    std::unordered_map<const SavedObject*, Mark> marks;
    struct Frame {
        const SavedObject* object;
        std::vector<const SavedObject*> children;
        std::size_t next = 0;
    };
    auto enter = [&marks](std::vector<Frame>& stack, const SavedObject* object) {
        marks[object] = InProgress;
        Frame frame{object, {}, 0};
        ForEachHeldValue(*object, [&frame](const SavedValue& value) {
            if (auto* held = std::get_if<SavedObjectPtr>(&value); held && *held) frame.children.push_back(held->get());
        });
        stack.push_back(std::move(frame));
    };
    for (const auto& [key, value] : data.Items()) {
        auto* top = std::get_if<SavedObjectPtr>(&value);
        if (!top || !*top || marks.count(top->get())) continue;
        std::vector<Frame> stack;
        enter(stack, top->get());
        while (!stack.empty()) {
            Frame& frame = stack.back();
            if (frame.next == frame.children.size()) {
                marks[frame.object] = Done;
                stack.pop_back();
                continue;
            }
            const SavedObject* child = frame.children[frame.next++];
            auto mark = marks.find(child);
            if (mark == marks.end())
                enter(stack, child);
            else if (mark->second == InProgress)
                return true;
        }
    }
    return false;
}

void ReleaseHeldObjects(SavedObject& object) {
    switch (object.Type().Kind()) {
        case SavedKind::List: static_cast<ListObject&>(object).Clear(); break;
        case SavedKind::Set: static_cast<SetObject&>(object).Clear(); break;
        case SavedKind::Map: static_cast<MapObject&>(object).Clear(); break;
        case SavedKind::Record: {
            auto& record = static_cast<SavedRecord&>(object);
            for (const auto& field : record.Info().Fields())
                if (field.type->IsObjectKind() || field.type->Kind() == SavedKind::Object) field.set(record, {});
            break;
        }
        default: break;
    }
}

}  // namespace ly
