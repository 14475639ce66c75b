/*
 * Starts a run of the game: the services, board templates and online content are made first, and
 * only then are the scenes registered and the loading scene loaded.
 */
#include "game/game_setup.h"

#include <cstdlib>

#include "game/game_services.h"
#include "game/online_content.h"
#include "game/prefabs/board_templates.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/loading_scene.h"

namespace ly::game {

std::string DefaultContentDir() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("LINKYARD_CONTENT"); env && *env) return env;
    return LINKYARD_CONTENT_DIR;
}

void StartGame(const GameSetup& setup) {
    GameServices& services =
        MakeGameServices(setup.contentDir.empty() ? DefaultContentDir() : setup.contentDir, setup.adsSdk,
                         setup.analyticsSdk, setup.notifications);
    services.shareSheet = setup.shareSheet;
    // Fresh services have both lists empty; a repeated start that got the existing services keeps
    // its templates.
    if (services.boardsLevelUp.empty() && services.boardsLoop.empty()) {
        BoardTemplates boards = MakeBoardTemplates(services.ContentPath("levels"));
        services.boardsLevelUp = boards.levelUp;
        services.boardsLoop = boards.loop;
    }
    MakeOnlineContent(setup.scoreServer);
    SceneManager::Register(kLoadingSceneIndex, "Loading", BuildLoadingScene);
    SceneManager::Register(kGameSceneIndex, "Game", BuildGameScene);
    SceneManager::LoadSceneNow(kLoadingSceneIndex);
}

}  // namespace ly::game
