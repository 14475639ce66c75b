/*
 * Turns game happenings into named analytics events, sent through the controller the caller passes
 * in. Fixed names go straight through one helper; others get a word or number appended, and the
 * reward and level functions first drop numbers outside their range. The pet feeding event also
 * keeps state, raising a saved counter before it logs.
 */
#include "ads_analytics/analytic_events.h"

#include "ads_analytics/analytic_controller.h"
#include "foundation/save/i_data_storage.h"

namespace ly {
namespace {

constexpr const char* kFeedPetCountKey = "FeedPetCount";
constexpr int kNumberedRewardOpenings = 10;
constexpr int kLastMilestoneLevel = 150;

// A null controller drops the event; nothing is queued for later.
void Send(AnalyticController* analytics, const std::string& eventName) {
    if (analytics) analytics->LogEvent(eventName);
}

}  // namespace

void LogSpin(AnalyticController* analytics) { Send(analytics, "spin"); }
void LogGotChallengePrize(AnalyticController* analytics) { Send(analytics, "got_challenge_prize"); }
void LogUseChallenge(AnalyticController* analytics) { Send(analytics, "play_challenge_mode"); }
void LogSellPet(AnalyticController* analytics) { Send(analytics, "sell_pet"); }

void LogClickToFeedPet(AnalyticController* analytics) {
    // The store is reached through the controller, so without one the feed is not counted either.
    if (!analytics) return;
    int count = 0;
    // With no store the count stays 0 and the numbered event ends in _0.
    if (IDataStorage* store = analytics->dataStore.Value()) {
        count = store->CountUp(kFeedPetCountKey);
    }
    analytics->LogEvent("click_to_feed_pet");
    analytics->LogEvent("click_to_feed_pet_" + std::to_string(count));
}

void LogTimeSkipHatchEgg(AnalyticController* analytics) { Send(analytics, "time_skip_hatch_egg"); }
void LogBuyEgg(AnalyticController* analytics, const std::string& petStarName) {
    Send(analytics, "buy_egg_" + petStarName);
}
void LogBuyPetFood(AnalyticController* analytics) { Send(analytics, "buy_food_pet"); }
void LogRewardOpened(AnalyticController* analytics) { Send(analytics, "user_opened_reward"); }

void LogRewardOpened(AnalyticController* analytics, int openedCount) {
    // Counts 1 to 10 are sent; 0 and 11 send nothing. The plain event is the other overload's job,
    // so a caller wanting both calls both.
    if (openedCount >= 1 && openedCount <= kNumberedRewardOpenings)
        Send(analytics, "user_opened_reward_" + std::to_string(openedCount));
}

void LogClickedToAd(AnalyticController* analytics) { Send(analytics, "user_clicked_to_ad"); }
void LogShare(AnalyticController* analytics) { Send(analytics, "share"); }
void LogOpenRateLink(AnalyticController* analytics) { Send(analytics, "open_rate_link"); }
void LogHelpFindCouple(AnalyticController* analytics) { Send(analytics, "help_find_couple"); }
void LogHelpShuffle(AnalyticController* analytics) { Send(analytics, "help_shuffle"); }

void LogPassedLevel(AnalyticController* analytics, int levelIndex) {
    // Levels 0 to 9 each pass, then 10, 20 and so on up to 150; 25 and 160 send nothing. The first
    // test keeps negatives out, which would otherwise pass as below 10.
    bool milestone =
        levelIndex >= 0 && (levelIndex < 10 || levelIndex % 10 == 0) && levelIndex <= kLastMilestoneLevel;
    if (milestone) Send(analytics, "passed_level_" + std::to_string(levelIndex));
}

void LogRewardAddGold(AnalyticController* analytics) { Send(analytics, "reward_add_gold"); }
void LogRewardDestroyCoupleGold(AnalyticController* analytics) {
    Send(analytics, "reward_destroy_couple_gold");
}
void LogUserDestroyCoupleGold(AnalyticController* analytics) { Send(analytics, "user_destroy_couple_gold"); }

}  // namespace ly
