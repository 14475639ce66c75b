#pragma once
// Hands out pooled vanish effects of removed tiles under itself.

#include <memory>

#include "connect/cells/cell_destroyed_anim_view.h"
#include "foundation/pool/pooler.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"

namespace ly {

class CellDestroyedAnimateGenerator : public Component {
public:
    const Template* template_ = nullptr;  // a CellDestroyedAnimView ("template" is a keyword)

    CellDestroyedAnimView* Generate(ICellView& tile);

private:
    std::unique_ptr<Pooler> _pooler;
};

}  // namespace ly
