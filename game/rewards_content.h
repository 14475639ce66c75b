#pragma once
// The rewards' content: the wheel's allowances, curve and prizes (content/spin.json) and the daily
// streak's prizes (content/daily.json), the rate prompt's moments and the store page
// (content/rate_share.json), read into the shared assets their popups and buttons use.

#include <string>
#include <vector>

#include "foundation/saved/money_store_object.h"
#include "foundation/saved/saved_data_objects.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/math.h"
#include "rewards/daily/daily_reward_manager.h"
#include "rewards/rate_share/share_config.h"
#include "rewards/rate_share/store_link.h"
#include "rewards/spin/spin_time_data_store.h"

namespace ly::game {

struct WheelPrize {
    int count = 0;
    MoneyStoreObject* pays = nullptr;  // the gold or the yard's hearts
    float weight = 1;                  // the sector's share of the wheel, relative to the others
    Color color = Color::White();
    std::string picture;
};

struct WheelContent {
    SpinTimeDataStore* bank = nullptr;
    SavedDataIntObject* tickets = nullptr;
    float secondToAdd = 86400;
    int requireLevelIndex = 0;
    AnimationCurve spinCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float minPitch = 0.85f, maxPitch = 1.5f, maxTime = 0.3f;
    std::vector<WheelPrize> prizes;
};

// Reads the content and makes (or finds) the wheel's shared assets, which live for the process.
WheelContent LoadWheel();

struct DailyContent {
    DailyRewardManager* manager = nullptr;
    int itemCount = 7;
    int requireLevelIndex = 0;
};

// The daily manager with its prizes, each paying its count in gold or hearts.
DailyContent LoadDaily();

struct RateShareContent {
    RateConfig* rate = nullptr;
    ShareConfig* share = nullptr;
    int startLevelIndex = 5;
    int stepLevel = 10;
};

// The rate and share links; a share that is done and a rate link that fails say so in a toast.
RateShareContent LoadRateShare();

}  // namespace ly::game
