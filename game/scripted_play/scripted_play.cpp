// linkyard-scripted-play: plays the real game headless at the speed of the clock, for the crash
// test (scripts/crash_test.sh), which kills it at random moments and starts it again.
//     linkyard-scripted-play --data-dir DIR          plays pair after pair, level after level, until
//                                                    killed; prints "<seconds> <gold> <level>" ten
//                                                    times a second and at every change, in seconds
//                                                    of the game's own clock, which autosave keeps
//     linkyard-scripted-play --data-dir DIR --check  starts the game on DIR's save (none: a fresh
//                                                    start), prints "resumed <gold> <level>" and
//                                                    exits 0, or exits 1 saying what did not survive
// Exit status 2: wrong arguments.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "connect/board/board_data.h"
#include "connect/levels/level_generator.h"
#include "connect/levels/popup_game_result.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/save/nrbf_reader.h"
#include "game/game_services.h"
#include "game/game_setup.h"
#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/file_system.h"
#include "platform/headless/headless_host.h"

namespace ly::game {
namespace {

using Clock = std::chrono::steady_clock;

IBoardView* Board() {
    LevelGenerator* generator = Services().levelGeneratorInstance->Instance();
    return generator ? generator->BoardViewInstance() : nullptr;
}

bool ReachTheBoard(HeadlessHost& host) {
    StartGame();
    if (!host.StepUntil([] { return SceneManager::ActiveScene().Name() == "Game"; }, 600)) return false;
    host.StepSeconds(1.5);  // the board fades in
    return Board() != nullptr;
}

// Taps the first linkable pair; false when the board has none.
bool TapOnePair(HeadlessHost& host) {
    IBoardView* board = Board();
    CouplePick pick = board ? board->GetCoupleCells() : CouplePick{};
    if (!pick.found) return false;
    Camera* camera = board->CellStoreView()->CameraView();
    for (ICellView* cell : {pick.cell1, pick.cell2}) {
        Vector3 screen = camera->WorldToScreenPoint(cell->WorldPosition());
        host.Tap({screen.x, screen.y});
    }
    return true;
}

int Play(HeadlessHost& host) {
    if (!ReachTheBoard(host)) return 1;
    const Clock::time_point start = Clock::now();
    // A loaded machine runs fewer frames than the wall clock asks for; the game's clock, which
    // autosave counts its delay in, is the one the crash test must compare with.
    const double playStart = Time::RealtimeSinceStartup();
    double lastGold = -1, nextLine = 0, nextTap = 0;
    int lastLevel = -1;
    for (long frame = 0;; ++frame) {
        const double now = std::chrono::duration<double>(Clock::now() - start).count();
        if (now >= nextTap) {
            PopupGameResult* result = Services().popupEvent->GetPopupManager()->GetPopup<PopupGameResult>();
            if (result && result->Showing())
                result->ClickNext();
            else
                TapOnePair(host);
            nextTap = now + 0.35;
        }
        host.Step();
        const double gold = Services().gold->Value();
        const int level = Services().levelIndex->Value();
        if (gold != lastGold || level != lastLevel || now >= nextLine) {
            std::printf("%.3f %.0f %d\n", Time::RealtimeSinceStartup() - playStart, gold, level);
            std::fflush(stdout);
            lastGold = gold;
            lastLevel = level;
            nextLine = now + 0.1;
        }
        // At the clock's pace, so that game seconds are the seconds the crash test counts.
        std::this_thread::sleep_until(start +
                                      std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>((frame + 1) * HeadlessHost::kFrame)));
    }
}

int Check(HeadlessHost& host) {
    const std::string path = host.DataDir() + "/linkyard.dat";
    std::shared_ptr<BoardData> savedBoard;
    try {
        // Killed before anything was saved, the restart is a fresh start.
        std::string bytes = std::filesystem::exists(path) ? ReadWholeFile(path, 16 << 20) : std::string();
        if (!bytes.empty())
            savedBoard = ReadNrbfStore(bytes)->GetData<std::shared_ptr<BoardData>>("CurrentData", nullptr);
    } catch (const std::exception& error) {
        std::printf("the save does not load: %s\n", error.what());
        return 1;
    }
    LogCapture log;
    if (!ReachTheBoard(host)) {
        std::printf("the game did not reach its board\n");
        return 1;
    }
    for (const LogLine& line : log.Lines()) {
        if (line.level == LogLevel::Warning) {
            std::printf("the restart warned: %s\n", line.text.c_str());
            return 1;
        }
    }
    const std::size_t tiles = Board()->CellStoreView()->ShowingCells().size();
    if (savedBoard && savedBoard->cells && !savedBoard->cells.Empty() && tiles != savedBoard->cells.Count()) {
        std::printf("the saved board of %zu tiles came back with %zu\n", savedBoard->cells.Count(), tiles);
        return 1;
    }
    std::printf("resumed %.0f %d\n", Services().gold->Value(), Services().levelIndex->Value());
    return 0;
}

}  // namespace
}  // namespace ly::game

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool check = args.size() == 3 && args[2] == "--check";
    if (args.size() < 2 || args.size() > 3 || args[0] != "--data-dir" || (args.size() == 3 && !check)) {
        std::fprintf(stderr, "usage: linkyard-scripted-play --data-dir DIR [--check]\n");
        return 2;
    }
    ly::MakeFolder(args[1]);
    ly::HeadlessHost host({.dataDir = args[1]});
    ly::Random::Seed(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return check ? ly::game::Check(host) : ly::game::Play(host);
}
