#pragma once
// The game's named analytics events. Each takes the shared controller as features find it,
// AnalyticController::Instance(), and does nothing while there is none:
//     LogSpin(AnalyticController::Instance());

#include <string>

namespace ly {

class AnalyticController;

void LogSpin(AnalyticController* analytics);
void LogGotChallengePrize(AnalyticController* analytics);
void LogUseChallenge(AnalyticController* analytics);
void LogSellPet(AnalyticController* analytics);
// Counts the feed in the saved "FeedPetCount", then logs the plain and the numbered event.
void LogClickToFeedPet(AnalyticController* analytics);
void LogTimeSkipHatchEgg(AnalyticController* analytics);
// `petStarName`: the egg's rarity as its enum member is named (Common, Rare, Epic, Legendary).
void LogBuyEgg(AnalyticController* analytics, const std::string& petStarName);
void LogBuyPetFood(AnalyticController* analytics);
void LogRewardOpened(AnalyticController* analytics);
// The numbered form, for the first ten openings only.
void LogRewardOpened(AnalyticController* analytics, int openedCount);
void LogClickedToAd(AnalyticController* analytics);
void LogShare(AnalyticController* analytics);
void LogOpenRateLink(AnalyticController* analytics);
void LogHelpFindCouple(AnalyticController* analytics);
void LogHelpShuffle(AnalyticController* analytics);
// Milestone levels only: below 10, and multiples of 10 up to 150.
void LogPassedLevel(AnalyticController* analytics, int levelIndex);
void LogRewardAddGold(AnalyticController* analytics);
void LogRewardDestroyCoupleGold(AnalyticController* analytics);
void LogUserDestroyCoupleGold(AnalyticController* analytics);

}  // namespace ly
