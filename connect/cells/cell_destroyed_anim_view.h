#pragma once
// The vanish effect of a removed tile: a pooled copy of the tile's look that plays its template's
// animation where the tile was and returns to the pool after aliveTime.

#include "connect/cells/i_cell_view.h"
#include "foundation/pool/obj_pooler.h"
#include "platform/engine/routine.h"

namespace ly {

class CellDestroyedAnimView : public ObjPooler {
public:
    ICellView* view = nullptr;  // the tile look drawn inside the effect
    float aliveTime = 0.5f;

    void Setup(ICellView& tile);

private:
    Routine IeReturnToPool();
    RoutineId _life = 0;
};

}  // namespace ly
