#pragma once
// One row of the score table, a pooled view: rank or medal, avatar with its VIP frame, name,
// country and score, drawn as the player's own row or another player's. The player's row follows
// name changes made while the table is open.

#include <string>
#include <vector>

#include "foundation/pool/obj_pooler.h"
#include "online/client/score_records.h"
#include "platform/engine/animator.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/label.h"

namespace ly {

class LeaderboardItemView : public ObjPooler {
public:
    // Editor-set.
    std::vector<GameObject*> top3RankView;
    std::vector<GameObject*> groupNormal;
    std::vector<GameObject*> groupPlayer;
    Hook<const std::string&> manualRankTextView;
    Hook<const std::string&> actionSetName;
    Hook<const std::string&> actionSetAvatar;
    Hook<bool> actionSetVip;
    Hook<const std::string&> actionSetCountry;
    Label* scoreView = nullptr;
    int nameCharacterCount = 16;
    Animator* animTopRank = nullptr;
    std::string noNameText = "No Name";
    std::string youPrefix = "(You)";
    std::string thousandsSeparator = ",";  // the player's language's, in the score

    // Shared by every row: the player's new name, for the player's row to show.
    static inline Event<const std::string&> OnCurrentPlayerNameChanged;

    void Setup(bool isPlayer, const ScoreRecordData& row);
    // noNameText for an empty name, youPrefix before the player's own, then cut to nameCharacterCount.
    void UpdateName(const std::string& name);
    static void UpdateCurrentPlayerName(const std::string& name) { OnCurrentPlayerNameChanged.Raise(name); }
    static std::string TruncateName(const std::string& name, int count);

    bool IsPlayer() const { return _isPlayer; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isPlayer = false;
    Subscription _nameSubscription;
};

}  // namespace ly
