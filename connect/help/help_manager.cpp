/*
 * Forwards each help to the board last handed to OnBoardGenerated, then logs an event for it; the
 * logging does not depend on a board being held.
 */
#include "connect/help/help_manager.h"

#include "ads_analytics/analytic_controller.h"

namespace ly {

void HelpManager::HelpFindCouple() {
    if (IBoardView* board = _boardView.Get()) board->ShowHelp();
    if (auto* analytics = AnalyticController::Instance()) analytics->LogEvent("help_find_couple");
}

void HelpManager::HelpShuffle() {
    if (IBoardView* board = _boardView.Get()) board->Shuffle();
    if (auto* analytics = AnalyticController::Instance()) analytics->LogEvent("help_shuffle");
}

}  // namespace ly
