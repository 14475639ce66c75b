#pragma once
// The routines one owner runs on somebody else's component (an asset on a shared runner): they
// stop together when the owner goes, since they reach it through `this`.

#include <algorithm>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace ly {

class RoutineGroup {
public:
    RoutineGroup() = default;
    RoutineGroup(const RoutineGroup&) = delete;
    RoutineGroup& operator=(const RoutineGroup&) = delete;
    ~RoutineGroup() { StopAll(); }

    RoutineId Start(Component& runner, Routine routine) {
        std::erase_if(_ids, [](RoutineId id) { return !RoutineScheduler::IsRunning(id); });
        RoutineId id = runner.StartRoutine(std::move(routine));
        if (id != 0) _ids.push_back(id);
        return id;
    }

    void StopAll() {
        for (RoutineId id : _ids) RoutineScheduler::Stop(id);
        _ids.clear();
    }

private:
    std::vector<RoutineId> _ids;
};

}  // namespace ly
