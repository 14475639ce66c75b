#include "game/game_setup.h"

#include "platform/engine.h"

namespace ly::game {

void StartGame(const GameSetup&) {
    SceneManager::Register(0, "Game", [](Scene&) {});
    SceneManager::LoadSceneNow(0);
}

}  // namespace ly::game
