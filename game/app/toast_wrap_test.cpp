// A long toast (the ones that tell where a file was kept) wraps onto lines inside its box, so in
// the narrowest window it neither runs off the sides nor shrinks to an unreadable line.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/game_services.h"
#include "game/game_session_fixture.h"
#include "platform/desktop/software_frame.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "shell/toast/toast_event.h"

namespace ly::game {
namespace {

// The tallest window for its width the layouts are checked at (720 x 1560), at half size.
constexpr int kWidth = 360, kHeight = 780;

Label* ShownLabel(const std::string& text) {
    for (Scene* scene : {&SceneManager::PersistentScene(), &SceneManager::ActiveScene()})
        for (const auto& root : scene->Roots())
            for (Label* label : root->GetComponentsInChildren<Label>())
                if (label->Text() == text) return label;
    return nullptr;
}

bool Bright(SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }

// Where the text is drawn: pixels bright with it and not without it.
struct TextPixels {
    std::vector<std::pair<int, int>> lines;  // bands of frame rows, top to bottom
    int left = kWidth, right = -1;           // frame columns
};

TextPixels FindText(const SoftwareFrame& with, const SoftwareFrame& without) {
    TextPixels found;
    bool inLine = false;
    for (int y = 0; y < kHeight; ++y) {
        bool text = false;
        for (int x = 0; x < kWidth; ++x)
            if (Bright(with.Pixel(x, y)) && !Bright(without.Pixel(x, y))) {
                text = true;
                found.left = std::min(found.left, x);
                found.right = std::max(found.right, x);
            }
        if (text && !inLine) found.lines.push_back({y, y});
        if (text) found.lines.back().second = y;
        inLine = text;
    }
    return found;
}

TEST(ToastWrapTest, ALongToastWrapsOntoLinesInsideTheNarrowestWindow) {
    Session game;
    game.StartAndReachTheBoard();
    const std::string message =
        "Your saved game was damaged and the game started over; the damaged copy was kept as "
        "progress-damaged-20261223.dat in the data folder";
    Services().toastEvent->InvokeEventShowToast(message);
    game.host.StepSeconds(0.5);
    Label* text = ShownLabel(message);
    ASSERT_NE(text, nullptr);

    SoftwareFrame with{kWidth, kHeight}, without{kWidth, kHeight};
    ASSERT_TRUE(with.Valid());
    with.Render();
    text->SetText("");  // the same frame without the text
    without.Render();
    const TextPixels drawn = FindText(with, without);
    ASSERT_GE(drawn.lines.size(), 2u) << "the message is wrapped";
    for (const auto& [top, bottom] : drawn.lines)
        EXPECT_GE(bottom - top, 7) << "each line is readable, rows " << top << ".." << bottom;
    EXPECT_GT(drawn.left, 0) << "nothing runs off the window's left side";
    EXPECT_LT(drawn.right, kWidth - 1) << "nothing runs off the window's right side";
}

}  // namespace
}  // namespace ly::game
