/*
 * Maps row indices to pooled rows and keeps that map in step with the scroll position. Setup
 * resets the state and creates the first rows; after that each OnMoved retires the hidden rows,
 * finds one visible index and lets FillAround grow the run from there. The score-table view on top
 * only supplies the callback that fills a row.
 */
#include "online/views/smart_list_view.h"

#include <algorithm>

#include "online/views/leaderboard_item_view.h"

namespace ly {

void SmartListView::Setup(int count, SetupItem setup) {
    // Keeps OnMoved idle while the size, position and rows change; it would otherwise work on a
    // half-built list.
    _activeOnMove = false;
    _pool.InActiveAll();
    _alive.clear();
    _itemCount = std::max(0, count);
    _actionSetupItem = std::move(setup);
    if (contentView && viewport) {
        contentView->SetSize({viewport->Size().x, layoutConfig.ContentHeight(_itemCount, itemHeight)});
        contentView->anchoredPosition = {0, 0};  // the top
    }
    // These rows are created without a visibility check; the first move retires those outside the
    // viewport.
    for (int i = 0; i < std::min(activeItemCount, _itemCount); ++i) CreateRow(i);
    _activeOnMove = true;
}

bool SmartListView::IsVisible(int index) const {
    if (!contentView || !viewport) return true;
    // Content y runs down from the content's top; the content is scrolled up by its anchored y.
    float top = layoutConfig.RowY(index, itemHeight) + contentView->anchoredPosition.y;
    float bottom = top - itemHeight;
    float height = viewport->Size().y;
    if (height <= 0) return false;
    // Fractions of the viewport's height from its bottom.
    float t = (top + height) / height;
    float b = (bottom + height) / height;
    // A row that only touches or partly overlaps the viewport counts as visible. With a height of
    // 500 and rows of 100, a top of -450 gives t = 0.1 and b = -0.1, which is visible; a top of
    // -600 gives t = -0.2, which is not.
    return !(t < 0 || b > 1);
}

void SmartListView::CreateRow(int index) {
    GameObject* parent = contentView ? &contentView->Owner() : &Owner();
    IObjPooler* row = _pool.GetPooler(*itemTemplate).GetObj(itemTemplate, parent);
    if (!row) return;
    Transform& transform = row->GetGameObject().GetTransform();
    transform.SetLocalScale({1, 1, 1});
    transform.SetLocalRotation(0);
    if (auto* rect = row->GetGameObject().GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->pivot = {0.5f, 1};
        rect->anchoredPosition = {0, layoutConfig.RowY(index, itemHeight)};
    }
    _alive[index] = row;
    if (_actionSetupItem) _actionSetupItem(index, *row);
}

void SmartListView::OnMoved() {
    if (!_activeOnMove || !itemTemplate) return;
    for (auto it = _alive.begin(); it != _alive.end();) {
        if (IsVisible(it->first)) {
            ++it;
            continue;
        }
        it->second->Inactive();
        it = _alive.erase(it);
    }
    int start = 0;
    if (!_alive.empty()) {
        // The map is ordered by index, so this is the topmost row that survived. After a jump that
        // retired every row, the search starts again from index 0.
        start = _alive.begin()->first;
    } else {
        while (start < _itemCount && !IsVisible(start)) ++start;
        if (start >= _itemCount) return;
        CreateRow(start);
    }
    FillAround(start);
}

void SmartListView::FillAround(int start) {
    for (int direction : {1, -1}) {
        for (int step = 1; step < activeItemCount; ++step) {
            int index = start + direction * step;
            if (index < 0 || index >= _itemCount || !IsVisible(index)) break;
            if (!_alive.contains(index)) CreateRow(index);
        }
    }
}

void ServerLeaderboardSmartView::Show(const std::vector<ScoreRecordData>& list) {
    if (!smartListView) return;
    // Kept as a member because the callback reads records long after this call, whenever a row
    // scrolls in.
    _list = list;
    smartListView->Setup(static_cast<int>(_list.size()), [this](int index, IObjPooler& row) {
        auto* item = dynamic_cast<LeaderboardItemView*>(&row);
        if (!item) return;
        const ScoreRecordData& record = _list[static_cast<std::size_t>(index)];
        item->Setup(!_playerRecord.id.empty() && record.id == _playerRecord.id, record);
    });
}

}  // namespace ly
