// The advert stand-in in each shipped language: its words are the language's own texts, and each
// fits its place at the size the window draws it.

#include "game/app/advert_texts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "game/game_session_fixture.h"
#include "platform/desktop/advert_simulator.h"
#include "platform/desktop/text_cache.h"
#include "platform/engine/label.h"
#include "platform/engine/rect_transform.h"
#include "shell/text/localized_texts.h"
#include "shell/text/text_format.h"

namespace ly::game {
namespace {

class AdvertTextsTest : public ::testing::TestWithParam<const char*> {
protected:
    // The words of `label` fit the width of the rectangle they are drawn in.
    void ExpectFits(const Label& label) {
        int width = 0, height = 0;
        // Measures with the label's own font and its size cut to a whole number. The call fills in
        // a height too, but only the width is compared.
        ASSERT_TRUE(
            text.Measure(Label::DefaultFont(label.bold), int(label.fontSize), label.Text(), width, height));
        EXPECT_LE(width, label.GetComponent<RectTransform>()->Size().x) << "\"" << label.Text() << "\"";
    }
    // An unknown id gives a marker text naming it, so the comparison fails with the id in view
    // instead of reading through null.
    static std::string Shipped(const std::string& id) {
        TextLocalizeData* data = LocalizedTexts::Find(id);
        return data ? data->GetText() : "(no text " + id + ")";
    }

    // Declared before `game`, so it is built first and destroyed last: the session starts and ends
    // with the language object in place.
    DeviceLanguage language{GetParam()};
    Session game;
    TextCache text{nullptr};  // measures only
};

TEST_P(AdvertTextsTest, TheAdvertStandInSpeaksThePlayersLanguage) {
    game.StartAndReachTheGameScene();
    AdvertSimulator simulator(
        {.loadDelaySeconds = 0.01f, .fillRate = 1, .failureRate = 0, .countdownSeconds = 15}, 1);
    // Must follow the arrival in the game scene, since these words come from the game's loaded
    // texts.
    simulator.SetOverlayTexts(app::LocalisedAdvertTexts());
    // Atomic because the wait below only sleeps and never steps the host, so the callback has to
    // arrive from another thread.
    std::atomic<bool> loaded = false;
    auto advert = simulator.CreateRewarded("unit", {.onLoaded = [&loaded] { loaded = true; }});
    advert->LoadAd({});
    // Gives up after 400 waits of 5 ms, about two seconds, so an advert that never loads fails the
    // test instead of hanging it.
    for (int i = 0; i < 400 && !loaded; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(loaded);
    advert->Show();
    game.host.Step();

    AdvertOverlay& overlay = AdvertOverlay::Instance({});
    ASSERT_TRUE(overlay.Showing());
    const Label* title = nullptr;
    for (Label* label : overlay.Owner().GetComponentsInChildren<Label>())
        if (label->Owner().Name() == "Title") title = label;
    // The title is found by its object's name; the pointer stays null if no label has that name,
    // so this must come before it is used.
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text(), Shipped("advert.title"));
    // The 15 is the countdownSeconds given to the simulator above; change both together.
    EXPECT_EQ(overlay.CountdownLabel().Text(), FormatText(Shipped("advert.countdown"), {"15"}));
    const Label& skip = *overlay.SkipButton().GetComponentInChildren<Label>(true);
    const Label& close = *overlay.CloseButton().GetComponentInChildren<Label>(true);
    EXPECT_EQ(skip.Text(), Shipped("advert.skip"));
    EXPECT_EQ(close.Text(), Shipped("advert.close"));
    for (const Label* label : {title, &overlay.CountdownLabel(), &skip, &close}) ExpectFits(*label);

    // Taps the middle of the button's screen rectangle instead of calling its handler, so the
    // button must also be reachable on screen.
    game.host.Tap(overlay.SkipButton().GetComponent<RectTransform>()->ScreenRect().Center());
    EXPECT_FALSE(overlay.Showing());
}

INSTANTIATE_TEST_SUITE_P(Languages, AdvertTextsTest, kShippedLanguages, LanguageName);

}  // namespace
}  // namespace ly::game
