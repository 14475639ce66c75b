// The score table's rows carry a country as the English name the server's lookup (or the device's
// region) gave; a player reads it in their own language.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/game_session_fixture.h"
#include "game/online_content.h"
#include "game/prefabs/online_prefabs.h"
#include "online/client/public_data.h"
#include "online/client/score_records.h"
#include "online/views/leaderboard_item_view.h"
#include "platform/engine.h"

namespace ly::game {
namespace {

class CountryNamesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CountryNamesTest, ARowShowsItsCountryInThePlayersLanguage) {
    DeviceLanguage language(GetParam());
    Session game;
    ASSERT_NO_FATAL_FAILURE(game.StartAndReachTheGameScene());
    struct Case {
        std::string stored;
        std::map<std::string, std::string> shown;  // by language; none: as stored
    };
    const Case cases[] = {
        // The lookup's name and the device region's name of the same country.
        {"Korea, Republic of",
         {{"English", "South Korea"},
          {"French", "Corée du Sud"},
          {"Spanish", "Corea del Sur"},
          {"Vietnamese", "Hàn Quốc"}}},
        {"Viet Nam",
         {{"English", "Vietnam"},
          {"French", "Viêt Nam"},
          {"Spanish", "Vietnam"},
          {"Vietnamese", "Việt Nam"}}},
        {"Vietnam",
         {{"English", "Vietnam"},
          {"French", "Viêt Nam"},
          {"Spanish", "Vietnam"},
          {"Vietnamese", "Việt Nam"}}},
        {"Germany",
         {{"English", "Germany"}, {"French", "Allemagne"}, {"Spanish", "Alemania"}, {"Vietnamese", "Đức"}}},
        {"Anonymous Proxy",
         {{"English", "Anonymous proxy"},
          {"French", "Proxy anonyme"},
          {"Spanish", "Proxy anónimo"},
          {"Vietnamese", "Proxy ẩn danh"}}},
        {"Atlantis", {}},
        {"", {}},
    };
    auto row = MakeLeaderboardRow({"No Name", "(You)"});
    auto* view = row->GetComponent<LeaderboardItemView>();
    for (const Case& c : cases) {
        PublicData profile;
        profile.SetCountry(c.stored);
        view->Setup(false, {.name = "Bo", .score = 5, .rank = 9, .id = "7", .publicData = profile.ToJson()});
        auto found = c.shown.find(GetParam());
        EXPECT_EQ(row->FindChild("Country")->GetComponent<Label>()->Text(),
                  found == c.shown.end() ? c.stored : found->second)
            << c.stored;
    }
    // Every name the content knows has its text (the texts test holds every language to English's ids).
    ASSERT_GT(Online().countryCodes.size(), 250u);
    for (const auto& [name, code] : Online().countryCodes)
        EXPECT_FALSE(ShownCountry(name).starts_with("country.")) << name << " has no text " << code;
}

INSTANTIATE_TEST_SUITE_P(Languages, CountryNamesTest, kShippedLanguages, LanguageName);

}  // namespace
}  // namespace ly::game
