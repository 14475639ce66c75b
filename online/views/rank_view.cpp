/*
 * Clears every medal and stops the animator before lighting one medal, so a reused row shows
 * nothing of its earlier rank.
 */
#include "online/views/rank_view.h"

namespace ly {

std::string ShowRank(const std::vector<GameObject*>& medals, Animator* animator, int rank) {
    for (GameObject* medal : medals)
        if (medal) medal->SetActive(false);
    if (animator) animator->SetEnabled(false);
    if (rank >= 1 && rank <= static_cast<int>(medals.size())) {
        if (GameObject* medal = medals[static_cast<std::size_t>(rank - 1)]) medal->SetActive(true);
        if (animator) {
            animator->SetEnabled(true);
            // Rank 1 starts at 1, rank 2 at 0.75 and rank 3 at 0.5.
            animator->Play("TopRankAnim", 1 - 0.25f * static_cast<float>(rank - 1));
        }
    }
    return rank > 3 ? std::to_string(rank) : std::string();
}

}  // namespace ly
