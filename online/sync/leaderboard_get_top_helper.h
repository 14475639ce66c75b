#pragma once
// Fetches one score table for a view: logs in first when there is no token, keeps only the rows
// within [minRank, maxRank] (the player's own row stays) and hands the table to onGotData. A new
// fetch stops the one before it, so only the table asked for last arrives.

#include "online/client/leaderboard_manager.h"
#include "platform/engine/component.h"

namespace ly {

class LeaderboardGetTopHelper : public Component {
public:
    // Editor-set.
    LeaderboardManager* leaderboardManager = nullptr;
    TopScoreType topScoreType = TopScoreType::TopScore;
    int recordCount = 50;
    int minRank = 1;
    int maxRank = 50;
    Hook<> onStartGetData;
    Hook<const TopScoreData&> onGotData;
    Hook<> onFailed;

    TimeSpanType GetTimeSpanType() const { return _timeSpanType; }
    void SetTimeSpanType(TimeSpanType type) { _timeSpanType = type; }

    void GetData();
    // Cancels the request started last: none of its callbacks run.
    void StopLastAction() { leaderboardManager->Stop(_lastRequest); }

protected:
    void OnDisable() override { StopLastAction(); }

private:
    void Fetch();
    TimeSpanType _timeSpanType = TimeSpanType::Today;
    LeaderboardRequest _lastRequest;
};

// The table with only the rows whose rank lies within the band, order kept.
TopScoreData KeepRanks(const TopScoreData& table, int minRank, int maxRank);

}  // namespace ly
