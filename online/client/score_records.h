#pragma once
// What the score server sends back: rows of a score table and a table with the player's own row,
// plus the two choices a table request makes (which rows, which time span).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json.h"

namespace ly {

enum class TopScoreType { TopScore = 0, PlayerCentered = 1 };
enum class TimeSpanType { Today = 0, Week = 1, All = 2 };

const char* EnumName(TopScoreType type);
const char* EnumName(TimeSpanType type);

// One row of a score table.
struct ScoreRecordData {
    std::string name;
    int score = 0;
    int rank = 0;
    std::string id;
    std::string publicData;  // a PublicData JSON text
    std::string privateData;

    ScoreRecordData Clone() const { return *this; }
    // Reads a row object; members that are absent or of another kind read as empty text or 0.
    static ScoreRecordData FromJson(const Json& json);
};

struct TopScoreData {
    ScoreRecordData userScore;
    std::vector<ScoreRecordData> topScore;  // in the order the server sent them

    TopScoreData Clone() const { return *this; }
    // Reads {"currentUser": row, "top": [rows]}; throws Json exceptions when the shape is wrong.
    static TopScoreData FromJson(const Json& json);
};

// Rounded to the nearest integer, halves to even, held to the 32-bit range.
std::int32_t RoundHalfEven(double value);
// A number read in single precision and rounded to the nearest integer, halves to even, held to
// the 32-bit range.
std::int32_t RoundScore(double value);

// Readers that give "" or 0 for absent members and members of another kind.
std::string StringMember(const Json& object, const char* key);
double NumberMember(const Json& object, const char* key);

}  // namespace ly
