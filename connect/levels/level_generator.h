#pragma once
// LevelGenerator: keeps the player's level index, places the board template of that index, wires
// it up, announces it to the features that work on the current board and, once it is cleared,
// leads through the result popup to the next level.
//
// The first levels are played once, in order; the loop templates then repeat for ever.

#include <vector>

#include "connect/board/i_board_view.h"
#include "foundation/popup/popup_event.h"
#include "foundation/saved/saved_data_objects.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/routine.h"

namespace ly {

class LevelGeneratorInstance;

class LevelGenerator : public Component {
public:
    // Editor-set.
    std::vector<const Template*> boardsLevelUp;
    std::vector<const Template*> boardsLoop;  // must not be empty
    SavedDataIntObject* levelIndex = nullptr;
    Hook<IBoardView*> eventBoardGenerated;
    Hook<> eventNextLevel;
    Hook<> eventLevelCleared;
    PopupEvent* popupEvent = nullptr;
    LevelGeneratorInstance* levelGeneratorInstance = nullptr;
    const Template* popupGameResult = nullptr;

    Event<> OnNextLevel;

    void GenerateBoard(int levelIndexValue);
    void NextLevel();
    void PreviousLevel();
    void SaveCurrentBoardData();
    void PauseBoard();
    void ResumeBoard();
    const Template* GetBoardTemplate(int levelIndexValue) const;
    // The board in play, or nullptr.
    IBoardView* BoardViewInstance() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnBoardCleared();
    Routine IeOpenResultWhenGiftsClosed();
    void ChangeLevel(int delta);

    Handle<GameObject> _boardObject;
    IBoardView* _boardViewInstance = nullptr;
};

}  // namespace ly
