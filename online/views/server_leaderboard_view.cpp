/*
 * Fills pooled rows from a list and notes the index of the record whose id matches the player's,
 * so SetPlayerRecord has to come before Show. When there is a match, a routine raises the scroll
 * position for it. Show by itself leaves earlier rows out; InactiveAllAndShow retires them first.
 */
#include "online/views/server_leaderboard_view.h"

#include "foundation/saved/number_text.h"
#include "platform/engine/log.h"

namespace ly {

float ScrollFractionOf(int index, int count) {
    // Keeps the divisor below from being zero. With 5 rows, index 1 gives 1 - 1/4 = 0.75.
    if (count < 2) return 1;
    return 1 - static_cast<float>(index) / static_cast<float>(count - 1);
}

void ServerLeaderboardView::Show(const std::vector<ScoreRecordData>& list) {
    int playerIndex = -1;
    GameObject* parent = content ? content : &Owner();
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto* row = _pooler.GetObj<LeaderboardItemView>(itemViewTemplate, parent);
        if (!row) return;
        Transform& transform = row->Owner().GetTransform();
        transform.SetLocalPosition({});
        transform.SetLocalScale({1, 1, 1});
        row->Owner().SetAsLastSibling();
        // An empty player id matches no record, not even one whose own id is empty.
        bool isPlayer = !_playerRecord.id.empty() && list[i].id == _playerRecord.id;
        row->Setup(isPlayer, list[i]);
        if (isPlayer) playerIndex = static_cast<int>(i);
    }
    if (playerIndex >= 0) StartRoutine(IeScrollTo(playerIndex, static_cast<int>(list.size())));
}

void ServerLeaderboardView::InactiveAllAndShow(const std::vector<ScoreRecordData>& list) {
    InactiveAllItem();
    Show(list);
}

Routine ServerLeaderboardView::IeScrollTo(int index, int count) {
    // The list lays its rows out during this frame; scroll once their sizes are known.
    co_await NextFrame();
    ShowItemCenter(index, count);
}

void ServerLeaderboardView::ShowItemCenter(int index, int count) {
    float f = 1 - ScrollFractionOf(index, count);
    Log::Info("Percent: " + DefaultNumberText(f), this);
    actionSetScrollRectNormalized.Raise({0, 1 - f});
}

}  // namespace ly
