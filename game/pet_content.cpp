/*
 * Turns the pet yard's JSON document into registry assets and settings, counting what is wrong
 * instead of stopping at it. LoadPetContent creates the four containers first, then fills the sell
 * prices, eggs, pets, foods and settings, and last checks the lists against each other. One
 * Problems object is passed through the list loaders, and its count is the return value. A
 * rejected entry is left out while the rest of its list still loads, so a nonzero result can come
 * with partly filled content.
 */
#include "game/pet_content.h"

#include <fstream>
#include <set>

#include "game/content_pictures.h"
#include "shell/text/localized_texts.h"

namespace ly::game {
namespace {

// The name must match PetStarName's spelling exactly; anything else gives no value, which lets
// callers tell an unknown rarity from a real one.
std::optional<PetStar> StarNamed(const std::string& name) {
    for (PetStar star : {PetStar::Common, PetStar::Rare, PetStar::Epic, PetStar::Legendary})
        if (name == PetStarName(star)) return star;
    return std::nullopt;
}

// Counts and logs one problem of the content file.
struct Problems {
    int count = 0;
    // Each call adds one to the count that LoadPetContent returns, so one call must stand for one
    // problem.
    void Add(const std::string& what) {
        ++count;
        Log::Error("content/pets.json: " + what);
    }
};

// On failure the problem is logged and star keeps the value it had; callers skip the entry when
// this returns false.
bool ReadStar(const Json& entry, const std::string& where, Problems& problems, PetStar& star) {
    auto parsed = StarNamed(entry.value("star", std::string()));
    if (!parsed)
        problems.Add(where + " has no rarity of Common, Rare, Epic or Legendary");
    else
        star = *parsed;
    return parsed.has_value();
}

// Zero counts as not positive. On failure value is left untouched and exactly one problem is
// added.
bool ReadPositive(const Json& entry, const char* key, const std::string& where, Problems& problems,
                  double& value) {
    // A missing key is read as a JSON null, which is no number, so absent, textual and
    // non-positive fields all end in the same message.
    const Json& field = entry.contains(key) ? entry.at(key) : Json();
    if (!field.is_number() || field.get<double>() <= 0) {
        problems.Add(where + " needs a positive \"" + key + "\"");
        return false;
    }
    value = field.get<double>();
    return true;
}

void LoadEggs(const Json& entries, IDataStorage& store, PetContent& content, Problems& problems) {
    std::set<std::string> ids;
    for (const Json& entry : entries) {
        std::string id = entry.value("id", std::string());
        std::string where = "egg \"" + id + "\"";
        double cost = 0, hatch = 0;
        PetStar star{};
        // An id is taken as soon as it is seen, even if its entry is rejected further down. Of two
        // entries with the id "red" the second is reported and skipped, before it could touch the
        // first one's asset.
        if (id.empty() || !ids.insert(id).second) {
            problems.Add("an egg without an id of its own");
            continue;
        }
        // The checks stop at the first failure, so an entry adds at most one problem here, and no
        // asset is created for an entry that fails.
        if (!ReadPositive(entry, "cost", where, problems, cost) ||
            !ReadPositive(entry, "hatchSeconds", where, problems, hatch) ||
            !ReadStar(entry, where, problems, star))
            continue;
        auto& egg = AssetRegistry::Create<EggData>(id);
        // The cast gives null when the store is not also an Object.
        egg.dataStore.objTarget = dynamic_cast<Object*>(&store);
        egg.nameData = LocalizedTexts::Find(entry.value("name", std::string()));
        egg.avatar = ContentPicture(entry.value("picture", std::string()));
        egg.description =
            std::string(PetStarName(star)) + " egg, hatches in " + TimeSpan::FromSeconds(hatch).ToString();
        egg.cost = cost;
        egg.totalTimeToOpenEgg = float(hatch);
        egg.targetPetStar = star;
        // The list keeps the order of the document; the shop rows and the play tests go by that
        // order.
        content.eggs->data.push_back(&egg);
    }
}

void LoadPets(const Json& entries, IDataStorage& store, PetContent& content, Problems& problems) {
    std::set<std::string> ids;
    for (const Json& entry : entries) {
        std::string id = entry.value("id", std::string());
        std::string where = "pet \"" + id + "\"";
        double rate = 0, drop = 0, awake = 0;
        PetStar star{};
        if (id.empty() || !ids.insert(id).second) {
            problems.Add("a pet without an id of its own");
            continue;
        }
        // As with eggs, the first failing field ends the entry with a single problem and no asset.
        if (!ReadPositive(entry, "heartsPerSecond", where, problems, rate) ||
            !ReadPositive(entry, "drop", where, problems, drop) ||
            !ReadPositive(entry, "awakeSeconds", where, problems, awake) ||
            !ReadStar(entry, where, problems, star))
            continue;
        auto& kind = AssetRegistry::Create<PetUpgradeData>(id);
        kind.dataStore.objTarget = dynamic_cast<Object*>(&store);
        kind.nameView = LocalizedTexts::Find(entry.value("name", std::string()));
        kind.avatar = ContentPicture(entry.value("picture", std::string()));
        kind.bigAvatar = kind.avatar;
        kind.petGoldGenerateSpeed = float(rate);
        kind.goldValueToDrop = drop;
        kind.maxAliveTime = float(awake);
        kind.star = star;
        // Every kind shares the one sell table, so content.sell must already be created when the
        // pets load.
        kind.sellConfig = content.sell;
        content.pets->data.push_back(&kind);
    }
}

void LoadFoods(const Json& entries, IDataStorage& store, PetContent& content, Problems& problems) {
    std::set<std::string> names;
    for (const Json& entry : entries) {
        std::string name = entry.value("name", std::string());
        double cost = 0;
        if (name.empty() || !names.insert(name).second) {
            problems.Add("a food without a name of its own");
            continue;
        }
        if (!ReadPositive(entry, "cost", "food \"" + name + "\"", problems, cost)) continue;
        // Foods are keyed by name and registered as "Food:" plus that name, while eggs and pets
        // are registered under their bare id.
        auto& food = AssetRegistry::Create<FoodData>("Food:" + name);
        food.dataStore.objTarget = dynamic_cast<Object*>(&store);
        food.foodName = name;
        food.nameData = LocalizedTexts::Find(entry.value("text", std::string()));
        food.avatar = ContentPicture(entry.value("picture", std::string()));
        food.cost = cost;
        content.foods->data.push_back(&food);
    }
}

void LoadSellTable(const Json& table, std::vector<PetStartToDouble>& into, Problems& problems) {
    // Emptied before the type check, so a table that is absent or no object leaves no prices
    // behind and adds no problem.
    into.clear();
    if (!table.is_object()) return;
    for (const auto& [name, value] : table.items()) {
        auto star = StarNamed(name);
        // Zero is a valid price, unlike the costs read by ReadPositive; only a negative or
        // non-numeric amount, or an unknown rarity, is refused.
        if (!star || !value.is_number() || value.get<double>() < 0) {
            problems.Add("the sell price \"" + name + "\" is no rarity with an amount");
            continue;
        }
        into.push_back({*star, value.get<double>()});
    }
}

// Each value's present setting is its own fallback, so a key the document leaves out changes
// nothing. Nothing here is counted as a problem.
void LoadSettings(const Json& document, YardSettings& yard) {
    const Json y = document.value("yard", Json::object());
    yard.timeLengthToGenerateBonusGold =
        y.value("timeLengthToGenerateBonusGold", yard.timeLengthToGenerateBonusGold);
    yard.timeSkipSeconds = y.value("timeSkipSeconds", yard.timeSkipSeconds);
    yard.idleTime = y.value("idleTime", yard.idleTime);
    yard.walkSpeed = y.value("walkSpeed", yard.walkSpeed);
    yard.bonusDropGold = y.value("bonusDropGold", yard.bonusDropGold);
    yard.eggNoticeId = y.value("eggNoticeId", yard.eggNoticeId);
    yard.reminderNoticeId = y.value("reminderNoticeId", yard.reminderNoticeId);
    yard.scoreTablePointerLevelIndex =
        y.value("scoreTablePointerLevelIndex", yard.scoreTablePointerLevelIndex);
    // Milestones have no fallback: without the key the list ends up empty. Negative, fractional
    // and non-numeric steps are passed over silently, so parsing [100, -5, 2.5] leaves only 100.
    yard.heartMilestones.clear();
    for (const Json& step : y.value("heartMilestones", Json::array()))
        if (step.is_number_unsigned()) yard.heartMilestones.push_back(step.get<std::uint64_t>());
    const Json offline = document.value("offline", Json::object());
    yard.offlineGoldFactor = offline.value("goldFactor", yard.offlineGoldFactor);
    yard.offlineMaxMin = offline.value("maxMin", yard.offlineMaxMin);
    // Collected apart so that the present options survive when no usable one is found: [0, 5, "x"]
    // gives {5}, while [0] changes nothing.
    std::vector<int> options;
    for (const Json& option : document.value("foodOptions", Json::array()))
        if (option.is_number_integer() && option.get<int>() > 0) options.push_back(option.get<int>());
    if (!options.empty()) yard.foodOptions = options;
    // At least one picture is shown, even if the document says 0 or less.
    yard.wishPicturesShown = std::max(1, document.value("wishPicturesShown", yard.wishPicturesShown));
}

}  // namespace

int LoadPetContent(const Json& document, IDataStorage& store, PetContent& content) {
    Problems problems;
    // The containers are created and emptied before the document is looked at, so the four
    // pointers are set even when it turns out not to be an object.
    content.eggs = &AssetRegistry::Create<EggDataStore>("EggDataStore");
    content.pets = &AssetRegistry::Create<PetDataStore>("PetDataStore");
    content.foods = &AssetRegistry::Create<FoodDataStore>("FoodDataStore");
    content.sell = &AssetRegistry::Create<SellConfig>("SellConfig");
    content.eggs->data.clear();
    content.pets->data.clear();
    content.foods->data.clear();
    if (!document.is_object()) {
        problems.Add("not a JSON object");
        return problems.count;
    }
    const Json sell = document.value("sell", Json::object());
    // Prices come before the pets, which take a pointer to this table.
    LoadSellTable(sell.value("gold", Json()), content.sell->goldDict, problems);
    LoadSellTable(sell.value("hearts", Json()), content.sell->heartDict, problems);
    LoadEggs(document.value("eggs", Json::array()), store, content, problems);
    LoadPets(document.value("pets", Json::array()), store, content, problems);
    LoadFoods(document.value("foods", Json::array()), store, content, problems);
    LoadSettings(document, content.yard);

    if (content.eggs->data.empty()) problems.Add("no egg kinds");
    if (content.foods->data.empty()) problems.Add("no foods: a sleeping pet could never wake");
    // Runs after both lists are complete. With an Epic egg and no Epic pet kind, that egg adds one
    // problem but stays in the list.
    for (EggData* egg : content.eggs->data) {
        bool hatches = std::any_of(content.pets->data.begin(), content.pets->data.end(),
                                   [egg](PetUpgradeData* kind) { return kind->star == egg->targetPetStar; });
        if (!hatches) problems.Add("no pet kind hatches from " + egg->Id());
    }
    return problems.count;
}

int LoadPetContentFile(const std::string& path, IDataStorage& store, PetContent& content) {
    std::ifstream in(path);
    // The last argument turns exceptions off: a missing or malformed file gives a discarded value,
    // which is no object, so LoadPetContent reports it as its single problem.
    Json document = Json::parse(in, nullptr, false);
    return LoadPetContent(document, store, content);
}

}  // namespace ly::game
