/*
 * Makes up players from one random engine and reads the avatar ids they can wear. The constructor
 * resolves the country names once, and Next() then draws a name, profile, score and activity flag
 * for each player. Every draw advances the shared engine, so adding or reordering draws changes
 * all the players that follow for the same seed.
 */
#include "server/scores/seed_players.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "server/geo/country_lookup.h"

namespace linkyard::scores {
namespace {

constexpr const char* kNames[] = {"Mika", "Juno", "Tove", "Ravi", "Lena", "Otto", "Nia", "Kai",
                                  "Ines", "Bram", "Yuki", "Sami", "Pia",  "Teo",  "Ada", "Finn"};
// Where a casual game's players mostly come from; the names are the country lookup's own.
constexpr const char* kCountryCodes[] = {"US", "BR", "IN", "ID", "DE", "FR", "GB", "JP", "KR", "MX",
                                         "TR", "VN", "PH", "TH", "IT", "ES", "PL", "CA", "AU", "NO",
                                         "SE", "NL", "UA", "EG", "NG", "AR", "CO", "MY", "PT", "FI"};

}  // namespace

SeedPlayers::SeedPlayers(uint64_t randomSeed, std::vector<std::string> avatarIds)
    : _random(randomSeed), _avatarIds(std::move(avatarIds)) {
    // A code whose lookup gives an empty name is left out.
    for (const char* code : kCountryCodes)
        if (auto name = CountryNameOfCode(code); !name.empty()) _countries.push_back(std::move(name));
}

SeedPlayers::Looks SeedPlayers::Next(int64_t id) {
    // Most players have a few hundred hearts, a few have very many.
    std::exponential_distribution<double> hearts(1.0 / 400.0);
    // The distribution includes both ends, so count must be at least 1: 0 - 1 would wrap to the
    // largest size_t.
    auto pick = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(_random); };
    Looks looks;
    // Names may repeat: ids 7 and 1007 both end in 7.
    looks.name = std::string(kNames[pick(std::size(kNames))]) + " " + std::to_string(id % 1000);
    nlohmann::ordered_json profile;
    profile["avatarId"] = _avatarIds.empty() ? "" : _avatarIds[pick(_avatarIds.size())];
    profile["isVip"] = pick(10) == 0;
    profile["country"] = _countries.empty() || pick(8) == 0 ? "" : _countries[pick(_countries.size())];
    looks.publicData = profile.dump();
    // The cast drops the fraction, so a draw of 0.9 becomes a score of 0.
    looks.score = static_cast<int64_t>(hearts(_random));
    looks.playedToday = pick(4) == 0;
    return looks;
}

std::vector<std::string> ReadAvatarIds(const std::string& path) {
    std::ifstream file(path);
    // With exceptions off, bad JSON gives a discarded value, which fails the is_object() test
    // below.
    const auto list = nlohmann::json::parse(file, nullptr, false);
    if (!file || !list.is_object() || !list.contains("avatars") || !list["avatars"].is_array())
        throw std::runtime_error("cannot read the avatar list " + path);
    std::vector<std::string> ids;
    for (const auto& avatar : list["avatars"])
        if (avatar.is_object() && avatar.contains("id") && avatar["id"].is_string())
            ids.push_back(avatar["id"]);
    return ids;
}

}  // namespace linkyard::scores
