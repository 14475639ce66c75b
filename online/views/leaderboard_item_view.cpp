/*
 * Setup writes a whole row from one record, mostly through hooks, and later name changes arrive by
 * a static event that only the player's row acts on. Both paths end in UpdateName, which applies
 * the fallback, prefix and cut.
 */
#include "online/views/leaderboard_item_view.h"

#include "online/client/public_data.h"
#include "online/views/name_text.h"
#include "online/views/rank_view.h"

namespace ly {

namespace {
void ShowAll(const std::vector<GameObject*>& objects, bool visible) {
    for (GameObject* object : objects)
        if (object) object->SetActive(visible);
}
}  // namespace

void LeaderboardItemView::OnEnable() {
    _nameSubscription = OnCurrentPlayerNameChanged.Listen([this](const std::string& name) {
        if (_isPlayer) UpdateName(name);
    });
}

void LeaderboardItemView::OnDisable() { _nameSubscription.Reset(); }

std::string LeaderboardItemView::TruncateName(const std::string& name, int count) {
    return Util::TruncateName(name, count);
}

void LeaderboardItemView::Setup(bool isPlayer, const ScoreRecordData& row) {
    Active();
    // Set before UpdateName, which reads it to decide on the prefix.
    _isPlayer = isPlayer;
    PublicData profile = PublicData::FromJson(row.publicData);
    UpdateName(row.name);
    ShowAll(groupNormal, !isPlayer);
    ShowAll(groupPlayer, isPlayer);
    // ShowRank runs first, so the medals are settled before the rank hook is raised.
    manualRankTextView.Raise(ShowRank(top3RankView, animTopRank, row.rank));
    actionSetAvatar.Raise(profile.AvatarId());
    actionSetVip.Raise(profile.IsVip());
    if (scoreView) scoreView->SetText(Util::FormatThousands(row.score, thousandsSeparator));
    actionSetCountry.Raise(profile.Country());
}

void LeaderboardItemView::UpdateName(const std::string& name) {
    std::string text = name.empty() ? noNameText : name;
    // Added before the cut: with a count of 10, Alexandra becomes (You)Alex...
    if (_isPlayer) text = youPrefix + text;
    actionSetName.Raise(TruncateName(text, nameCharacterCount));
}

}  // namespace ly
