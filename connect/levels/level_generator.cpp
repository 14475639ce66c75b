/*
 * Drives the cycle from one board to the next: activation places the board of the saved index, a
 * cleared board starts a routine that ends in the result popup, and the popup's callback changes
 * the level. Both directions go through ChangeLevel() and so through GenerateBoard(), which
 * removes the old board before it copies a template.
 */
#include "connect/levels/level_generator.h"

#include "ads_analytics/analytic_controller.h"
#include "ads_analytics/analytic_events.h"
#include "connect/levels/level_generator_instance.h"
#include "connect/levels/popup_game_result.h"
#include "foundation/popup/gift_popups.h"
#include "foundation/popup/popup_manager.h"

namespace ly {

void LevelGeneratorInstance::SetInstance(LevelGenerator* generator) { _instance = generator; }

void LevelGenerator::Awake() {
    // Registered first, so that listeners to the new board can already reach the generator.
    if (levelGeneratorInstance) levelGeneratorInstance->SetInstance(this);
    GenerateBoard(levelIndex ? levelIndex->Value() : 0);
}

void LevelGenerator::OnEnable() {
    if (levelGeneratorInstance) levelGeneratorInstance->SetInstance(this);
}

// The handle is asked first because the raw view pointer cannot tell that its object is gone.
IBoardView* LevelGenerator::BoardViewInstance() const { return _boardObject ? _boardViewInstance : nullptr; }

// Expects an index from 0 up. With 5 first levels and 3 loop boards, index 7 gives (7 - 5) % 3 =
// 2, the third loop board.
const Template* LevelGenerator::GetBoardTemplate(int levelIndexValue) const {
    const int firstCount = static_cast<int>(boardsLevelUp.size());
    if (levelIndexValue < firstCount) return boardsLevelUp[levelIndexValue];
    const int loopCount = static_cast<int>(boardsLoop.size());
    return boardsLoop[(levelIndexValue - firstCount) % loopCount];
}

void LevelGenerator::GenerateBoard(int levelIndexValue) {
    if (IBoardView* old = BoardViewInstance()) {
        old->Clean();
        DestroyImmediate(_boardObject.Get());
    }
    // Emptied before the copy, so a template without a board leaves none in play.
    _boardObject = Handle<GameObject>();
    _boardViewInstance = nullptr;

    GameObject* copy = Instantiate(*GetBoardTemplate(levelIndexValue), &Owner());
    auto* board = copy ? copy->GetComponentInChildren<IBoardView>(true) : nullptr;
    if (!board) {
        Log::Error("Board template has no board: " + GetBoardTemplate(levelIndexValue)->Name(), this);
        return;
    }
    _boardObject = copy;
    _boardViewInstance = board;
    // Subscribed before Setup(), and announced only after it, so listeners get a board that is
    // ready.
    board->OnBoardCleared().Subscribe([this] { OnBoardCleared(); });
    board->Setup();
    eventBoardGenerated.Raise(board);
}

void LevelGenerator::OnBoardCleared() {
    eventLevelCleared.Raise();
    StartRoutine(IeOpenResultWhenGiftsClosed());
}

Routine LevelGenerator::IeOpenResultWhenGiftsClosed() {
    co_await Seconds(1);
    co_await Until([this] { return !popupEvent || !IsGiftPopupShowing(*popupEvent); });
    PopupManager* manager = popupEvent ? popupEvent->GetPopupManager() : nullptr;
    Popup* popup = manager && popupGameResult ? manager->GetPopup(popupGameResult) : nullptr;
    // A missing manager, template or popup all end as a null result here.
    if (auto* result = dynamic_cast<PopupGameResult*>(popup)) {
        result->Open([this] { NextLevel(); });
    } else {
        // Without a result popup the player still moves on.
        Log::Warning("No result popup; going on to the next level", this);
        NextLevel();
    }
}

void LevelGenerator::NextLevel() {
    ChangeLevel(+1);
    // Raised after the change, so subscribers find the new index and board.
    OnNextLevel.Raise();
}

void LevelGenerator::PreviousLevel() { ChangeLevel(-1); }

void LevelGenerator::ChangeLevel(int delta) {
    const int current = levelIndex ? levelIndex->Value() : 0;
    // Logs the level being left, hence before the index moves.
    if (delta > 0) LogPassedLevel(AnalyticController::Instance(), current);
    if (levelIndex) levelIndex->AddInt(delta);
    GenerateBoard(levelIndex ? levelIndex->Value() : current + delta);
    eventNextLevel.Raise();
}

void LevelGenerator::SaveCurrentBoardData() {
    if (IBoardView* board = BoardViewInstance()) board->SaveData();
}

void LevelGenerator::PauseBoard() {
    if (IBoardView* board = BoardViewInstance()) board->Pause();
}

void LevelGenerator::ResumeBoard() {
    if (IBoardView* board = BoardViewInstance()) board->Resume();
}

}  // namespace ly
