#pragma once
// The rank of a score-table row: a medal for the first places, each with its pulse started at its
// own phase, and the rank as text from the fourth place on.

#include <string>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"

namespace ly {

// Hides every medal; for 1 <= rank <= medals, enables the animator, shows medal rank - 1 and plays
// "TopRankAnim" from 1 - 0.25 (rank - 1). Returns the rank text: empty up to 3, else the number.
std::string ShowRank(const std::vector<GameObject*>& medals, Animator* animator, int rank);

class RankView : public Component {
public:
    // Editor-set.
    std::vector<GameObject*> top3RankView;
    Animator* animTopRank = nullptr;
    Hook<const std::string&> manualRankTextView;

    void Setup(int rank) { manualRankTextView.Raise(ShowRank(top3RankView, animTopRank, rank)); }
};

}  // namespace ly
