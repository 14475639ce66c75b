/*
 * Switches between the main game and a mini-game; the view's current mini-game is what tells which
 * one is on. The instance assets forward their calls to the controller that registered itself in
 * Awake and do nothing while there is none. Pausing and resuming reach the board and the time
 * challenge through instance assets of their own, each checked for null, so either may be absent.
 */
#include "connect/controller/game_controller.h"
#include "platform/engine.h"

#include "connect/challenge/time_challenge_area.h"
#include "connect/levels/level_generator.h"
#include "connect/levels/level_generator_instance.h"

namespace ly {

namespace {

LevelGenerator* Generator(LevelGeneratorInstance* instance) {
    return instance ? instance->Instance() : nullptr;
}

void PauseBoard(LevelGeneratorInstance* instance) {
    if (LevelGenerator* generator = Generator(instance)) generator->PauseBoard();
}

void ResumeBoard(LevelGeneratorInstance* instance) {
    if (LevelGenerator* generator = Generator(instance)) generator->ResumeBoard();
}

void PauseChallenge(TimeChallengeAreaInstance* instance) {
    if (TimeChallengeArea* area = instance ? instance->Instance() : nullptr) area->Pause();
}

void ResumeChallenge(TimeChallengeAreaInstance* instance) {
    if (TimeChallengeArea* area = instance ? instance->Instance() : nullptr) area->Resume();
}

}  // namespace

void GameController::Awake() {
    if (gameControllerInstance) gameControllerInstance->SetInstance(this);
}

void GameController::ShowMiniGame(const Template& miniGame) {
    // The main game is paused before the view is asked, so a template that turns out not to be a
    // mini-game has to be undone by the resume below, and no show event is raised for it.
    PauseMainGame();
    miniGameView->Show(miniGame);
    if (!CurrentMiniGame()) {
        // Not a mini-game: the view placed nothing, so the main game goes on as it was.
        ResumeMainGame();
        return;
    }
    // Raised after the mini-game is placed, so a listener can already use it or ask
    // CurrentMiniGame() for it.
    OnShowMiniGame.Raise(CurrentMiniGame());
}

void GameController::HideCurrentMiniGame() {
    miniGameView->HideCurrentGame();
    ResumeMainGame();
    // Raised last: by now the view has let go of the mini-game and the main game is running again.
    OnHideMiniGame.Raise();
}

void GameController::PauseMainGame() {
    PauseChallenge(timeChallengeAreaInstance);
    PauseBoard(levelGeneratorInstance);
    for (GameObject* button : buttonsHelp) button->SetActive(false);
}

void GameController::ResumeMainGame() {
    ResumeChallenge(timeChallengeAreaInstance);
    ResumeBoard(levelGeneratorInstance);
    // Turns on every listed button, whatever its state was before the pause.
    for (GameObject* button : buttonsHelp) button->SetActive(true);
}

void GameControllerInstance::ShowMiniGame(const Template* miniGame) {
    // The controller takes a reference, so a null template has to stop here.
    if (GameController* controller = Instance(); controller && miniGame) controller->ShowMiniGame(*miniGame);
}

void GameControllerInstance::HideCurrentMiniGame() {
    if (GameController* controller = Instance()) controller->HideCurrentMiniGame();
}

void GameControllerInstance::PauseMainGame() {
    if (GameController* controller = Instance()) controller->PauseMainGame();
}

void GameControllerInstance::ResumeMainGame() {
    if (GameController* controller = Instance()) controller->ResumeMainGame();
}

void ConnectGameController::PauseGame() {
    PauseBoard(levelGeneratorInstance);
    PauseChallenge(timeChallengeAreaInstance);
}

void ConnectGameController::ResumeGame() {
    ResumeBoard(levelGeneratorInstance);
    ResumeChallenge(timeChallengeAreaInstance);
}

}  // namespace ly
