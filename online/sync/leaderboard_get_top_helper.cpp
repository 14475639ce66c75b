/*
 * Raises the start hook at once, then either the trimmed table or the failure hook, unless the
 * request is stopped in between. Login and fetch take turns in one request handle, so a single
 * stop covers whichever step is running.
 */
#include "online/sync/leaderboard_get_top_helper.h"

#include <algorithm>

namespace ly {

TopScoreData KeepRanks(const TopScoreData& table, int minRank, int maxRank) {
    TopScoreData kept = table.Clone();
    // Works on a copy, as the caller's table is const. Both bounds are inclusive: 4 to 10 keeps
    // seven rows.
    std::erase_if(kept.topScore,
                  [&](const ScoreRecordData& row) { return row.rank < minRank || row.rank > maxRank; });
    return kept;
}

void LeaderboardGetTopHelper::GetData() {
    // A table asked for earlier (another tab) must not land over this one.
    StopLastAction();
    onStartGetData.Raise();
    if (leaderboardManager->LoggedIn()) {
        Fetch();
        return;
    }
    _lastRequest = leaderboardManager->Login([this](bool ok) {
        _lastRequest = {};
        if (ok)
            Fetch();
        else
            onFailed.Raise();
    });
}

void LeaderboardGetTopHelper::Fetch() {
    _lastRequest = leaderboardManager->GetTopScore(
        topScoreType, _timeSpanType, recordCount,
        [this](const TopScoreData& table) {
            _lastRequest = {};
            onGotData.Raise(KeepRanks(table, minRank, maxRank));
        },
        [this] {
            _lastRequest = {};
            onFailed.Raise();
        });
}

}  // namespace ly
