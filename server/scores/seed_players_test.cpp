/*
 * Checks ReadAvatarIds against the game's own list, a path with no file and a Markdown file, all
 * relative to the directory the test runs in.
 */
#include "server/scores/seed_players.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace linkyard::scores {
namespace {

TEST(SeedPlayersTest, AvatarIdsComeFromTheGamesListAndABadListIsAnError) {
    const auto ids = ReadAvatarIds("content/avatars.json");
    EXPECT_NE(std::find(ids.begin(), ids.end(), "fox"), ids.end());
    EXPECT_THROW(ReadAvatarIds("content/no-such-avatars.json"), std::runtime_error);
    EXPECT_THROW(ReadAvatarIds("content/README.md"), std::runtime_error);
}

}  // namespace
}  // namespace linkyard::scores
