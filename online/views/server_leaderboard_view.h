#pragma once
// The score table as a plain list: one pooled row per record, placed last in the content (whose
// layout stacks them), the player's own row marked, and the list scrolled so that row is in view
// one frame after it was laid out.

#include <vector>

#include "foundation/pool/pooler.h"
#include "online/client/score_records.h"
#include "online/views/leaderboard_item_view.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/prefab.h"
#include "platform/engine/routine.h"

namespace ly {

class ServerLeaderboardView : public Component {
public:
    // Editor-set.
    const Template* itemViewTemplate = nullptr;
    GameObject* content = nullptr;  // the rows' parent; this object when unset
    // (0, 1) shows the top of the list, (0, 0) its bottom.
    Hook<Vector2> actionSetScrollRectNormalized;

    void SetPlayerRecord(const ScoreRecordData& row) { _playerRecord = row; }
    void Show(const std::vector<ScoreRecordData>& list);
    void InactiveAllAndShow(const std::vector<ScoreRecordData>& list);
    void InactiveAllItem() { _pooler.InActiveAll(); }
    // Raises the scroll position that brings row `index` of `count` into view.
    void ShowItemCenter(int index, int count);

private:
    Routine IeScrollTo(int index, int count);
    Pooler _pooler;
    ScoreRecordData _playerRecord;
};

// The vertical scroll fraction that shows row `index` of `count` (1 the top, 0 the bottom); a lone
// row is the top.
float ScrollFractionOf(int index, int count);

}  // namespace ly
