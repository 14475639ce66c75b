/*
 * Pushes one record out through the hooks, after switching the object back on in case Hide had
 * switched it off.
 */
#include "online/views/score_record_view.h"

#include "online/views/name_text.h"

namespace ly {

void ScoreRecordView::Setup(const ScoreRecordData& row) {
    Owner().SetActive(true);
    actionSetName.Raise(Util::TruncateName(row.name, nameLength));
    actionSetScore.Raise(row.score);
    actionSetScoreText.Raise(Util::FormatThousands(row.score));
    actionSetRank.Raise(row.rank);
    actionSetAvatar.Raise(std::string());
}

}  // namespace ly
