#pragma once
// A compact view of one score record (name, score, rank) and the split of a whole table into the
// player's own row and the list, for views bound to either.

#include <string>
#include <vector>

#include "online/client/score_records.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"

namespace ly {

class ScoreRecordView : public Component {
public:
    Hook<const std::string&> actionSetName;
    Hook<int> actionSetScore;
    Hook<const std::string&> actionSetScoreText;
    Hook<int> actionSetRank;
    Hook<const std::string&> actionSetAvatar;
    int nameLength = 16;

    void Setup(const ScoreRecordData& row);
    void Hide() { Owner().SetActive(false); }
};

class TopScoreDataView : public Component {
public:
    Hook<const ScoreRecordData&> actionSetPlayerScoreRecord;
    Hook<const std::vector<ScoreRecordData>&> actionSetTopScoreRecord;

    void Setup(const TopScoreData& table) {
        actionSetPlayerScoreRecord.Raise(table.userScore);
        actionSetTopScoreRecord.Raise(table.topScore);
    }
};

}  // namespace ly
