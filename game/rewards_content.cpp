/*
 * Turns three JSON content documents into the settings and shared assets behind the prize wheel,
 * the daily streak and the rate and share links. Each loader takes the registry's asset by name,
 * points it at the services' stores and fills its fields, with defaults for absent keys. The wheel
 * and the streak resolve each prize through the same two helpers, first the store it pays into and
 * then a picture that matches that store. Service pointers are copied into the assets and
 * callbacks, so the services must be filled in before a loader runs.
 */
#include "game/rewards_content.h"

#include "game/content_json.h"
#include "game/game_services.h"
#include "platform/engine/log.h"
#include "platform/json.h"

namespace ly::game {

namespace {

// Accepts only a '#' and six more characters: "#ff8000" is read in base 16 as 0xff8000. Any other
// length or first character, including the empty string of an entry without a colour, gives white.
Color ParseColor(const std::string& hex) {
    if (hex.size() != 7 || hex[0] != '#') return Color::White();
    return Color::FromHex(static_cast<std::uint32_t>(std::stoul(hex.substr(1), nullptr, 16)));
}

// Each key must be an array of four numbers, and entries of another shape are skipped. Fewer than
// two usable keys give the fallback: [[0,0,0,0],[1,1]] leaves one frame, so the caller's curve
// stays.
AnimationCurve ParseCurve(const Json& keys, AnimationCurve fallback) {
    std::vector<Keyframe> frames;
    for (const Json& key : keys)
        if (key.is_array() && key.size() == 4)
            frames.push_back(
                {key[0].get<float>(), key[1].get<float>(), key[2].get<float>(), key[3].get<float>()});
    return frames.size() >= 2 ? AnimationCurve(std::move(frames)) : fallback;
}

// A prize pays its count into the gold unless its content says "pays": "hearts".
MoneyStoreObject* PrizeStore(const Json& entry, const std::string& file) {
    const std::string pays = entry.value("pays", std::string("gold"));
    if (pays == "hearts") return Services().heart;
    if (pays != "gold") Log::Error("Content " + file + ": a prize pays '" + pays + "', paid as gold instead");
    return Services().gold;
}

// Judges by the resolved store and not by the "pays" text, so an unknown "pays" that fell back to
// gold also gets the coin. A "picture" in the entry overrides both.
std::string PrizePicture(const Json& entry, const MoneyStoreObject* pays) {
    const bool hearts = pays == Services().heart;
    return entry.value("picture",
                       std::string(hearts ? "pictures/icons/heart.png" : "pictures/icons/coin.png"));
}

}  // namespace

WheelContent LoadWheel() {
    GameServices& services = Services();
    const Json document = ReadContent("spin.json");
    WheelContent wheel;
    wheel.bank = &AssetRegistry::Create<SpinTimeDataStore>("SpinTimeDataStore");
    wheel.bank->sourceData.objTarget = services.store;
    wheel.bank->dataKey = document.value("dataKey", std::string("Wheel"));
    wheel.bank->waitSeconds = document.value("waitSeconds", 1800.f);
    wheel.bank->buffSpinCount = document.value("buffSpinCount", 3);
    wheel.tickets = &AssetRegistry::Create<SavedDataIntObject>("SpinTicketCount");
    wheel.tickets->sourceData.objTarget = services.store;
    wheel.tickets->dataKey = document.value("ticketKey", std::string("SpinTicketCount"));
    wheel.tickets->defaultValue = document.value("startTickets", 1);
    wheel.secondToAdd = document.value("secondToAdd", 86400.f);
    wheel.requireLevelIndex = document.value("requireLevelIndex", 0);
    // The struct's own curve is passed as the fallback, so its default is stated in one place; the
    // pitch and time limits below do the same.
    wheel.spinCurve = ParseCurve(document.value("spinCurve", Json::array()), wheel.spinCurve);
    const Json pointer = document.value("pointer", Json::object());
    wheel.minPitch = pointer.value("minPitch", wheel.minPitch);
    wheel.maxPitch = pointer.value("maxPitch", wheel.maxPitch);
    wheel.maxTime = pointer.value("maxTime", wheel.maxTime);
    for (const Json& entry : document.value("prizes", Json::array())) {
        WheelPrize prize;
        prize.count = entry.value("count", 0);
        prize.weight = entry.value("weight", 1.f);
        prize.color = ParseColor(entry.value("color", std::string()));
        prize.pays = PrizeStore(entry, "spin.json");
        prize.picture = PrizePicture(entry, prize.pays);
        // An entry without a count reads as 0 and is dropped, while one without a weight keeps 1.
        // Every prize that reaches the wheel therefore has a positive count and a positive weight.
        if (prize.count > 0 && prize.weight > 0) wheel.prizes.push_back(prize);
    }
    return wheel;
}

DailyContent LoadDaily() {
    GameServices& services = Services();
    const Json document = ReadContent("daily.json");
    DailyContent daily;
    daily.manager = &AssetRegistry::Create<DailyRewardManager>("DailyRewardManager");
    daily.manager->dataStore.objTarget = services.store;
    // The manager is shared, so a repeated load must empty its list first or the streak's prizes
    // would be listed twice.
    daily.manager->listData.clear();
    daily.itemCount = document.value("itemCount", 7);
    daily.requireLevelIndex = document.value("requireLevelIndex", 0);
    int day = 0;
    for (const Json& entry : document.value("prizes", Json::array())) {
        // The name comes from the entry's position, DailyReward0 for the first, so each day has an
        // asset of its own and the order in the content is the order of the streak.
        auto& prize = AssetRegistry::Create<DailyRewardData>("DailyReward" + std::to_string(day++));
        prize.count = entry.value("count", 0);
        MoneyStoreObject* pays = PrizeStore(entry, "daily.json");
        prize.avatar = Sprite::Load(PrizePicture(entry, pays));
        const int count = prize.count;
        prize.actionReceive.Clear();  // the asset outlives a scene that is built again
        // The store pointer and the count are captured by value because the callback runs after
        // this loop's locals are gone.
        prize.actionReceive.Bind([pays, count] { pays->AddMoney(count); });
        daily.manager->listData.push_back(&prize);
    }
    // An empty list is only logged; the caller still gets a manager, with no prizes in it.
    if (daily.manager->listData.empty()) Log::Error("Content daily.json lists no prize");
    return daily;
}

RateShareContent LoadRateShare() {
    GameServices& services = Services();
    const Json document = ReadContent("rate_share.json");
    RateShareContent links;
    const std::string storePage = document.value("storePage", std::string());
    links.startLevelIndex = document.value("startLevelIndex", links.startLevelIndex);
    links.stepLevel = document.value("stepLevel", links.stepLevel);
    ToastEvent* toasts = services.toastEvent;
    links.rate = &AssetRegistry::Create<RateConfig>("RateConfig");
    links.rate->storePage = storePage;
    // Clearing before binding keeps one handler on the shared asset; otherwise each further load
    // would add another toast for the same failure. The share callback below follows the same
    // rule.
    links.rate->onOpenRateLinkFailed.Clear();
    links.rate->onOpenRateLinkFailed.Bind(
        [toasts] { toasts->InvokeEventShowToast(Text("rate.open_failed")); });
    links.share = &AssetRegistry::Create<ShareConfig>("ShareConfig");
    links.share->storePage = storePage;
    links.share->subject = Text("share.subject");
    links.share->shareSheet = services.shareSheet;
    links.share->onShared.Clear();
    links.share->onShared.Bind([toasts] { toasts->InvokeEventShowToast(Text("share.copied")); });
    return links;
}

}  // namespace ly::game
