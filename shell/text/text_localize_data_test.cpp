/*
 * Tests the text lookup by itself, then through the components that show it. The component tests
 * share one registered text in English and Vietnamese and choose the language by replacing the
 * device facts. Switching an object off and on runs OnEnable again, which is the moment the
 * components read the language.
 */
#include "shell/text/text_localize_data.h"

#include <gtest/gtest.h>

#include "platform/device.h"
#include "platform/engine/asset.h"
#include "platform/engine/label.h"
#include "platform/engine/log.h"
#include "platform/headless/headless_host.h"
#include "shell/text/text_localize.h"

namespace ly {
namespace {

using L = SystemLanguage;

TEST(TextLocalizeDataTest, LookupFallsBackToTheDefaultLanguageThenToTheFirstEntry) {
    TextLocalizeData frenchDefault;
    // The default, French, stands in the middle, so "Suivant" cannot come from the first-entry
    // fallback by accident.
    frenchDefault.data = {{L::Spanish, "Siguiente"}, {L::French, "Suivant"}, {L::English, "Next"}};
    frenchDefault.defaultLanguage = L::French;
    TextLocalizeData noDefaultEntry;
    // The default stays English, which has no entry here, so a miss has to end at the first entry.
    noDefaultEntry.data = {{L::Vietnamese, "Tiếp"}, {L::Spanish, "Siguiente"}};
    TextLocalizeData empty;

    struct Case {
        const TextLocalizeData* text;
        L language;
        std::string expected;
    };
    for (const Case& c :
         {Case{&frenchDefault, L::English, "Next"}, Case{&frenchDefault, L::Spanish, "Siguiente"},
          Case{&frenchDefault, L::Unknown, "Suivant"}, Case{&frenchDefault, L::Vietnamese, "Suivant"},
          Case{&noDefaultEntry, L::French, "Tiếp"}, Case{&noDefaultEntry, L::Spanish, "Siguiente"},
          Case{&empty, L::English, ""}}) {
        EXPECT_EQ(c.text->GetText(c.language), c.expected) << SystemLanguageName(c.language);
    }
}

struct TextLocalizeTest : ::testing::Test {
    HeadlessHost host;
    TextLocalizeData& next = AssetRegistry::Create<TextLocalizeData>("Text/result.next");

    TextLocalizeTest() { next.data = {{L::English, "Next"}, {L::Vietnamese, "Tiếp"}}; }
    // The facts are set through static calls and not held by the fixture, so they are reset here
    // to keep a language from reaching the next test.
    ~TextLocalizeTest() override { Device::ResetFacts(); }

    static void SetDeviceLanguage(const std::string& name) {
        DeviceFacts facts;
        facts.systemLanguage = name;
        Device::SetFacts(facts);
    }
};

TEST_F(TextLocalizeTest, LabelsAndHooksTakeTheDeviceLanguageEachTimeTheyBecomeActive) {
    SetDeviceLanguage("Vietnamese");
    auto* button = host.ActiveScene().CreateRoot("next");
    auto* label = button->AddComponent<Label>();
    auto* localize = button->AddComponent<TextLocalize>();
    localize->textView = label;
    localize->data = &next;
    std::vector<std::string> passed;
    auto* dynamic = button->AddComponent<TextLocalizeDynamic>();
    dynamic->data = &next;
    dynamic->action.Subscribe([&](std::string text) { passed.push_back(std::move(text)); });
    // The fields were set after the components were added; going off and on runs OnEnable with
    // everything wired.
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_EQ(label->Text(), "Tiếp");

    SetDeviceLanguage("German");  // no German texts: the default language
    // New facts alone refresh nothing; the label changes when OnEnable runs again.
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_EQ(label->Text(), "Next");
    // One call per activation, and none from the change of language itself.
    EXPECT_EQ(passed, (std::vector<std::string>{"Tiếp", "Next"}));
}

TEST_F(TextLocalizeTest, EditorCheckFlagsASecondLabel) {
    auto* object = host.ActiveScene().CreateRoot("title");
    auto* localize = object->AddComponent<TextLocalize>();
    LogCapture log;
    // The object's own label is the wired one, so the check stays silent.
    localize->textView = object->AddComponent<Label>();
    localize->TestWrong();
    EXPECT_TRUE(log.Lines().empty());

    // Now the wired label is on a child while the object still carries its own, so the two differ
    // and the check reports the object's name.
    localize->textView = object->CreateChild("other")->AddComponent<Label>();
    localize->TestWrong();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Wrong! title"));
}

}  // namespace
}  // namespace ly
