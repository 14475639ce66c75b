/*
 * Shows the pointer to the score table from a set level until the tutorial is passed, checking
 * again on each activation, level change and pass.
 */
#include "pets/yard/heart_total_views.h"

namespace ly {

void LeaderboardTutorialView::OnEnable() {
    if (levelIndex)
        _levelSubscription = levelIndex->OnDataChanged.Listen([this](std::int32_t) { Refresh(); });
    // The level may have changed while nothing was listening.
    Refresh();
}

void LeaderboardTutorialView::OnDisable() { _levelSubscription.Reset(); }

void LeaderboardTutorialView::Refresh() {
    const bool passed = passedTutorial && passedTutorial->Value();
    const bool reached = levelIndex && levelIndex->Value() >= minLevelIndexToShow;
    if (tutView) tutView->SetActive(!passed && reached);
}

void LeaderboardTutorialView::OnPassedTut() {
    if (passedTutorial) passedTutorial->SetValue(true);
    Refresh();
}

}  // namespace ly
