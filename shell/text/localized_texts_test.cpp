#include "shell/text/localized_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "platform/headless/headless_host.h"
#include "platform/json.h"
#include "shell/asset_reset_for_tests.h"

namespace ly {
namespace {

using L = SystemLanguage;

struct LocalizedTextsTest : ::testing::Test {
    AssetResetForTests assets;
    HeadlessHost host;
    std::filesystem::path folder = std::filesystem::path(host.DataDir()) / "texts";

    LocalizedTextsTest() { std::filesystem::create_directories(folder); }
    void Write(const std::string& file, const std::string& text) { std::ofstream(folder / file) << text; }
};

TEST_F(LocalizedTextsTest, BuildsOneTextPerIdWithEnglishFirst) {
    Write("fr.json", R"({"language": "French", "texts": {"result.next": "Suivant", "yard.title": "Enclos"}})");
    Write("en.json", R"({"language": "English", "texts": {"result.next": "Next"}})");
    Write("de.json", R"({"language": "German", "texts": {"result.next": "Weiter"}})");
    Write("broken.json", R"({"language": "Spanish", "texts": )");
    LogCapture log;

    EXPECT_EQ(LocalizedTexts::Load(folder.string()), 2);
    TextLocalizeData* next = LocalizedTexts::Find("result.next");
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(next->data.size(), 2u);
    EXPECT_EQ(next->data[0].language, L::English);
    EXPECT_EQ(next->GetText(L::French), "Suivant");
    EXPECT_EQ(next->GetText(L::Unknown), "Next");
    EXPECT_EQ(LocalizedTexts::Find("yard.title")->GetText(L::English), "Enclos") << "only entry";
    EXPECT_TRUE(log.ContainsText("unknown language 'German'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Text file broken.json is not a JSON object"));

    EXPECT_EQ(LocalizedTexts::Find("shop.title"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No text with the id 'shop.title'"));
}

// The shipped content: English holds every id, and every translation keeps the placeholders.
TEST_F(LocalizedTextsTest, ShippedTextsCoverEveryIdInEveryLanguageWithTheSamePlaceholders) {
    const int count = LocalizedTexts::Load("content/texts");
    ASSERT_GT(count, 0);
    std::ifstream in("content/texts/en.json");
    Json english = Json::parse(in);
    EXPECT_EQ(count, static_cast<int>(english["texts"].size()));
    const std::regex placeholder(R"(\{\d+\})");
    auto placeholders = [&](const std::string& text) {
        return std::set<std::string>(std::sregex_token_iterator(text.begin(), text.end(), placeholder),
                                     std::sregex_token_iterator());
    };
    for (auto& [id, text] : english["texts"].items()) {
        TextLocalizeData* data = LocalizedTexts::Find(id);
        ASSERT_NE(data, nullptr) << id;
        EXPECT_GE(data->data.size(), 3u) << id << ": English and at least two translations";
        for (auto& entry : data->data)
            EXPECT_EQ(placeholders(entry.text), placeholders(text.get<std::string>()))
                << id << " in " << SystemLanguageName(entry.language);
    }
}

}  // namespace
}  // namespace ly
