// Linkyard's entry point: reads the command line, sets up the data folder and starts the host.

#include <cstdio>
#include <string>

#include "game/game_setup.h"
#include "platform/desktop/desktop_host.h"
#include "platform/engine.h"
#include "platform/engine/engine_loop.h"

int main(int argc, char** argv) {
    std::string dataDir = ly::Application::DefaultDataPath();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--data-dir" && i + 1 < argc) {
            dataDir = argv[++i];
        } else if (arg == "--help") {
            std::printf("usage: linkyard [--data-dir DIR]\n");
            return 0;
        } else {
            std::fprintf(stderr, "linkyard: unknown option %s (try --help)\n", arg.c_str());
            return 2;
        }
    }
    ly::Application::SetPersistentDataPath(dataDir);
    ly::DesktopHost host({});
    if (!host.Open()) return 1;
    ly::game::StartGame();
    host.Run();
    ly::EngineLoop::Shutdown();
    return 0;
}
