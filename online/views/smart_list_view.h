#pragma once
// A list that keeps only its visible rows alive: rows come from a pool as they scroll into the
// viewport and go back when they leave it, so a table of thousands costs a screenful of rows.

#include <functional>
#include <map>

#include "foundation/pool/pooler.h"
#include "online/client/score_records.h"
#include "online/views/list_layout.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/rect_transform.h"

namespace ly {

class SmartListView : public Component {
public:
    using SetupItem = std::function<void(int index, IObjPooler& row)>;

    // Editor-set.
    RectTransform* contentView = nullptr;
    RectTransform* viewport = nullptr;
    LayoutConfig layoutConfig;
    int activeItemCount = 12;  // most rows alive at once
    const Template* itemTemplate = nullptr;
    float itemHeight = 100;

    // Hides every row, sizes the content for `count` rows, scrolls to the top and brings up the
    // first ones; `setup` fills a row for an index.
    void Setup(int count, SetupItem setup);
    // Bound to the scroll view's moves: retires rows that left the viewport and brings up those
    // that entered it.
    void OnMoved();

    // Row index -> the row alive for it.
    const std::map<int, IObjPooler*>& AliveRows() const { return _alive; }

private:
    bool IsVisible(int index) const;
    void CreateRow(int index);
    // From `start`, at most activeItemCount - 1 steps each way, until an end or an invisible index.
    void FillAround(int start);

    int _itemCount = 0;
    SetupItem _actionSetupItem;
    Pooler _pool;
    bool _activeOnMove = false;
    std::map<int, IObjPooler*> _alive;
};

// The score table in a recycling list, the player's own row marked.
class ServerLeaderboardSmartView : public Component {
public:
    SmartListView* smartListView = nullptr;

    void SetPlayerRecord(const ScoreRecordData& row) { _playerRecord = row; }
    void Show(const std::vector<ScoreRecordData>& list);

private:
    ScoreRecordData _playerRecord;
    std::vector<ScoreRecordData> _list;
};

}  // namespace ly
