// A row of the score table in the player's language: its country, which the row carries as the English
// name the server's lookup (or the device's region) gave, and its score's thousands separator.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/game_session_fixture.h"
#include "game/online_content.h"
#include "online/client/public_data.h"
#include "online/client/score_records.h"
#include "online/views/leaderboard_item_view.h"
#include "platform/engine.h"

namespace ly::game {
namespace {

class LeaderboardRowLanguageTest : public ::testing::TestWithParam<const char*> {};

TEST_P(LeaderboardRowLanguageTest, ARowShowsItsCountryAndScoreInThePlayersLanguage) {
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
    // A row as the score table makes it.
    auto* rowTemplate = AssetRegistry::Find<Template>("LeaderboardRow");
    ASSERT_NE(rowTemplate, nullptr);
    auto row = rowTemplate->Build();
    auto* view = row->GetComponent<LeaderboardItemView>();
    for (const Case& c : cases) {
        PublicData profile;
        profile.SetCountry(c.stored);
        view->Setup(false,
                    {.name = "Bo", .score = 1234567, .rank = 9, .id = "7", .publicData = profile.ToJson()});
        auto found = c.shown.find(GetParam());
        EXPECT_EQ(row->FindChild("Country")->GetComponent<Label>()->Text(),
                  found == c.shown.end() ? c.stored : found->second)
            << c.stored;
    }
    const std::map<std::string, std::string> scores{{"English", "1,234,567"},
                                                    {"French", "1\u00a0234\u00a0567"},
                                                    {"Spanish", "1.234.567"},
                                                    {"Vietnamese", "1.234.567"}};
    EXPECT_EQ(row->FindChild("Score")->GetComponent<Label>()->Text(), scores.at(GetParam()))
        << "a comma reads as a decimal point in French, Spanish and Vietnamese";
    // Every name the content knows has its text (the texts test holds every language to English's ids).
    ASSERT_GT(Online().countryCodes.size(), 250u);
    for (const auto& [name, code] : Online().countryCodes)
        EXPECT_FALSE(ShownCountry(name).starts_with("country.")) << name << " has no text " << code;
}

INSTANTIATE_TEST_SUITE_P(Languages, LeaderboardRowLanguageTest, kShippedLanguages, LanguageName);

}  // namespace
}  // namespace ly::game
