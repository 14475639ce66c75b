/*
 * Turns score server JSON into rows and tables. Members inside a row are read leniently through
 * StringMember and NumberMember, while the table's outer shape is strict and throws, so callers of
 * TopScoreData::FromJson must be ready to catch.
 */
#include "online/client/score_records.h"

#include <cmath>
#include <limits>

namespace ly {

const char* EnumName(TopScoreType type) {
    return type == TopScoreType::PlayerCentered ? "PlayerCentered" : "TopScore";
}

const char* EnumName(TimeSpanType type) {
    switch (type) {
        case TimeSpanType::Week: return "Week";
        case TimeSpanType::All: return "All";
        default: return "Today";
    }
}

std::int32_t RoundScore(double value) {
    // Narrowing to float comes first and can already move the value: 16777217 becomes 16777216.
    return RoundHalfEven(static_cast<double>(static_cast<float>(value)));
}

std::int32_t RoundHalfEven(double value) {
    // Halves go to even under the default floating-point rounding mode: 12.5 gives 12 and 13.5
    // gives 14.
    double rounded = std::nearbyint(value);
    if (std::isnan(rounded)) return 0;
    // Both limits are tested before the cast, because converting a double outside the int range is
    // undefined behaviour.
    if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

std::string StringMember(const Json& object, const char* key) {
    if (!object.is_object()) return {};
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double NumberMember(const Json& object, const char* key) {
    if (!object.is_object()) return 0;
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : 0;
}

ScoreRecordData ScoreRecordData::FromJson(const Json& json) {
    ScoreRecordData row;
    row.name = StringMember(json, "name");
    row.score = RoundScore(NumberMember(json, "score"));
    row.rank = RoundScore(NumberMember(json, "rank"));
    row.id = StringMember(json, "id");
    row.publicData = StringMember(json, "publicData");
    row.privateData = StringMember(json, "privateData");
    return row;
}

TopScoreData TopScoreData::FromJson(const Json& json) {
    TopScoreData table;
    table.userScore = ScoreRecordData::FromJson(json.at("currentUser"));
    // get_ref throws unless "top" is an array; iterating the value directly would quietly accept
    // an object.
    for (const Json& row : json.at("top").get_ref<const Json::array_t&>())
        table.topScore.push_back(ScoreRecordData::FromJson(row));
    return table;
}

}  // namespace ly
