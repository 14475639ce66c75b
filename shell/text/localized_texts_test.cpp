/*
 * Tests the loader of text files against two sources: small files written to a scratch folder,
 * then the shipped files under content/texts. Load reads a folder into a table, and Find serves
 * that table by id. The shipped tests also parse the JSON themselves, so the files are compared
 * with each other apart from the loader. Their paths are relative, so they need a working
 * directory that holds content/texts.
 */
#include "shell/text/localized_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "platform/engine/log.h"
#include "platform/headless/headless_host.h"
#include "platform/json.h"
#include "shell/text/shell_text_ids.h"

namespace ly {
namespace {

using L = SystemLanguage;

struct LocalizedTextsTest : ::testing::Test {
    HeadlessHost host;
    // Built from host, so it must stay declared after it: members are initialised in order of
    // declaration.
    std::filesystem::path folder = std::filesystem::path(host.DataDir()) / "texts";

    LocalizedTextsTest() { std::filesystem::create_directories(folder); }
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // runs.
    void Write(const std::string& file, const std::string& text) { std::ofstream(folder / file) << text; }
};

TEST_F(LocalizedTextsTest, BuildsOneTextPerIdWithEnglishFirst) {
    Write("fr.json",
          R"({"language": "French", "texts": {"result.next": "Suivant", "yard.title": "Enclos"}})");
    // English is neither written first nor first by file name (de.json sorts before it), so its
    // place at the front has to come from the loader.
    Write("en.json", R"({"language": "English", "texts": {"result.next": "Next"}})");
    Write("de.json", R"({"language": "German", "texts": {"result.next": "Weiter"}})");
    Write("tlh.json", R"({"language": "Klingon", "texts": {"result.next": "ghoS"}})");
    // Cut off in mid-object, so it cannot be parsed; the other files must load all the same.
    Write("broken.json", R"({"language": "Spanish", "texts": )");
    LogCapture log;

    // Counts ids, not files or entries: result.next and yard.title.
    EXPECT_EQ(LocalizedTexts::Load(folder.string()), 2);
    TextLocalizeData* next = LocalizedTexts::Find("result.next");
    ASSERT_NE(next, nullptr);
    // English, French and German; the Klingon and broken files add no entry.
    ASSERT_EQ(next->data.size(), 3u);
    EXPECT_EQ(next->data[0].language, L::English);
    EXPECT_EQ(next->GetText(L::French), "Suivant");
    EXPECT_EQ(next->GetText(L::German), "Weiter") << "any device language may have a file";
    EXPECT_EQ(next->GetText(L::Unknown), "Next");
    EXPECT_EQ(LocalizedTexts::Find("yard.title")->GetText(L::English), "Enclos") << "only entry";
    EXPECT_TRUE(log.ContainsText("unknown language 'Klingon'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Text file broken.json is not a JSON object"));

    EXPECT_EQ(LocalizedTexts::Find("shop.title"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No text with the id 'shop.title'"));
}

// The shipped content: every language file holds exactly English's ids with the same placeholders,
// so no device language falls back to English for a text, and the shell's own ids are among them.
TEST_F(LocalizedTextsTest, ShippedTextsHoldEveryIdInEveryLanguageWithTheSamePlaceholders) {
    // A file without "texts" throws at at(), which fails the test instead of passing as empty.
    auto idsOf = [](const std::filesystem::path& path) {
        std::ifstream in(path);
        const Json document = Json::parse(in);
        std::map<std::string, std::string> texts;
        for (auto& [id, text] : document.at("texts").items()) texts[id] = text.get<std::string>();
        return texts;
    };
    const auto english = idsOf("content/texts/en.json");
    const std::regex placeholder(R"(\{\d+\})");
    // A set, because a translation may reorder or repeat placeholders: "{1} of {0}" matches "{0}:
    // {1}".
    auto placeholders = [&](const std::string& text) {
        return std::set<std::string>(std::sregex_token_iterator(text.begin(), text.end(), placeholder),
                                     std::sregex_token_iterator());
    };
    // Counts en.json too, which is simply compared with itself.
    int languages = 0;
    for (auto& entry : std::filesystem::directory_iterator("content/texts")) {
        if (entry.path().extension() != ".json") continue;
        ++languages;
        const auto texts = idsOf(entry.path());
        const std::string file = entry.path().filename().string();
        for (auto& [id, text] : english) {
            auto found = texts.find(id);
            if (found == texts.end()) {
                ADD_FAILURE() << file << " lacks " << id;
                continue;
            }
            EXPECT_FALSE(found->second.empty()) << file << ": " << id;
            EXPECT_EQ(placeholders(found->second), placeholders(text)) << file << ": " << id;
        }
        // The reverse check: with the loop above it makes both sets of ids equal, not just one
        // contained in the other.
        for (auto& [id, text] : texts)
            EXPECT_TRUE(english.contains(id)) << file << " has " << id << ", English has not";
    }
    EXPECT_GE(languages, 3);

    EXPECT_EQ(LocalizedTexts::Load("content/texts"), static_cast<int>(english.size()));
    // Starts after Load, so the final check is about what the lookups log.
    LogCapture log;
    for (const char* id : shell_text_ids::kAll) {
        TextLocalizeData* data = LocalizedTexts::Find(id);
        ASSERT_NE(data, nullptr) << id;
        EXPECT_EQ(static_cast<int>(data->data.size()), languages) << id;
    }
    EXPECT_TRUE(log.Lines().empty());
}

// French sets "!", "?", ":" and ";" apart from the word before them with a no-break space, so a
// wrapped line never starts with one.
TEST(ShippedTextsTest, FrenchPunctuationStaysOnTheLineOfItsWord) {
    std::ifstream in("content/texts/fr.json");
    const Json document = Json::parse(in);
    // Matches a plain space only; a no-break space has other bytes in UTF-8 and passes.
    const std::regex loose(" [!?:;]");
    for (auto& [id, text] : document.at("texts").items())
        EXPECT_FALSE(std::regex_search(text.get<std::string>(), loose))
            << id << ": \"" << text.get<std::string>() << "\"";
}

}  // namespace
}  // namespace ly
