#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace linkyard::scores {

// Generated players for a lively local table and for benchmarks: a name, a picture from the
// game's avatars, a country, now and then a VIP badge, and hearts spread the way real ones are.
class SeedPlayers {
public:
    // Without avatar ids the game shows its default picture.
    SeedPlayers(uint64_t randomSeed, std::vector<std::string> avatarIds);

    struct Looks {
        std::string name;
        std::string publicData;
        int64_t score = 0;
        bool playedToday = false;
    };
    Looks Next(int64_t id);

private:
    std::mt19937_64 _random;
    std::vector<std::string> _avatarIds;
    std::vector<std::string> _countries;
};

// The ids in the game's avatar list (a JSON file with an "avatars" array of objects with an "id").
std::vector<std::string> ReadAvatarIds(const std::string& path);

}  // namespace linkyard::scores
