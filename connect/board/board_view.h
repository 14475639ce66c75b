#pragma once
// BoardView: one connect board in play, the touch and pair logic behind IBoardView. It turns touches
// into tiles, removes linked pairs with their line, pop and coins, checks the board after each
// removal and pauses it while a mini-game is open. Dealing and reshuffling the pictures
// (BoardDealer), the fades (BoardFade) and the saved board (SavedBoard) are its collaborators.
//
// The board sits on the root of a board template whose children hold the tile store and its tiles.
// The level generator fills in the fields below, places the template, then calls Setup(); Clean()
// comes before the board is destroyed.

#include <optional>
#include <vector>

#include "connect/board/board_dealer.h"
#include "connect/board/board_fade.h"
#include "connect/board/i_board_view.h"
#include "connect/board/saved_board.h"
#include "connect/cells/position_converter.h"
#include "connect/effects/i_line_view.h"
#include "connect/skins/i_shop_store.h"
#include "foundation/save/i_data_storage.h"
#include "foundation/saved/saved_data_objects.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"
#include "platform/engine/interface_object.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "platform/touch_input.h"

namespace ly {

class CellDestroyedAnimateGenerator;
class DollarFlyUpController;
class PopSoundPlayerEvent;

class BoardView : public Component, public IBoardView {
public:
    static constexpr int MaxLinkSegments = BoardDealer::MaxLinkSegments;
    static constexpr double GoldPerSegment = 10;
    static constexpr float SetupFadeInSeconds = 0.7f;
    static constexpr float GreenLineSeconds = 0.2f;
    static constexpr float RedLineSeconds = 1.f;

    // Editor-set.
    IDataStorage* dataSource = nullptr;
    SavedDataBoolObject* turnOnRedLineConfig = nullptr;
    InterfaceObject<ILineView> greenLineView;
    InterfaceObject<ILineView> redLineView;
    CellDestroyedAnimateGenerator* cellDestroyedAnimateGenerator = nullptr;
    SavedDataDoubleObject* goldData = nullptr;
    SavedDataDoubleObject* goldInGameData = nullptr;
    DollarFlyUpController* dollarFlyUpController = nullptr;
    IShopStore* shopStore = nullptr;
    PopSoundPlayerEvent* popSoundPlayerEvent = nullptr;
    PopSoundPlayerEvent* popSoundFadeInPlayerEvent = nullptr;

    // IBoardView.
    Event<>& OnBoardCleared() override { return _onBoardCleared; }
    Event<ICellView*, ICellView*>& OnBoardCollectCells() override { return _onBoardCollectCells; }
    void Setup() override;
    void Clean() override;
    ICellStoreView* CellStoreView() override;
    CouplePick GetCoupleCells() override;
    void SaveData() override;
    void ShowHelp() override;
    void Shuffle() override;
    bool CheckHaveLink(Vector3 worldPosition1, Vector3 worldPosition2,
                       std::vector<Vector2Int>& result) override;
    void ForceDestroyCells(ICellView* cell1, ICellView* cell2) override;
    void AddGold(double gold) override;
    void ClearSelectingCell() override;
    void SelectCell(ICellView* cell) override;
    void Pause() override;
    void Resume() override;

    virtual void TryDestroyCells(ICellView* cell1, ICellView* cell2);

    // Some tiles are hidden by Pause() and wait for Resume().
    bool Pausing() const { return !_hidingCellsByPause.empty(); }
    const std::vector<ICellView*>& SelectingCells() const { return _selectingCell; }

protected:
    void OnDestroy() override;

private:
    std::vector<ICellView*> ShowingCells();
    std::vector<Vector2Int> GridPositions(const std::vector<ICellView*>& cells) const;
    void OnFingerDown(const Finger& finger);
    void DestroyCell(ICellView* cell);
    void PlayPop();
    void UpdateCellSkin();
    void CheckGameState();
    void CheckGameStateWhenSetup();
    void ShuffleIfBoardStuck(bool withEffect);
    void ShuffleBoardWithEffect();
    void ResetGoldInGameData();
    static void CreditGold(SavedDataDoubleObject* gold, SavedDataDoubleObject* goldInGame, double amount);
    void Unsubscribe();

    void ShowGreenLine(const std::vector<Vector2Int>& path);
    void ShowRedLine(const std::vector<Vector2Int>& path);
    void ShowGolds(const std::vector<Vector2Int>& path);
    std::vector<Vector3> WorldPath(const std::vector<Vector2Int>& path) const;
    Routine IeHideLine(InterfaceObject<ILineView>* line, float delay);

    Event<> _onBoardCleared;
    Event<ICellView*, ICellView*> _onBoardCollectCells;
    ICellStoreView* _cellStoreView = nullptr;  // a child of the board: lives as long as it
    std::vector<ICellView*> _selectingCell;
    Plane _boardPlane;
    PositionConverter _positionConverter{Vector3::Zero()};
    // Made at set-up, once the tile store is known.
    std::optional<BoardDealer> _dealer;
    std::optional<BoardFade> _fade;
    std::optional<SavedBoard> _savedBoard;
    std::vector<ICellView*> _hidingCellsByPause;
    RoutineId _coHideGreenLine = 0;
    RoutineId _coHideRedLine = 0;
    Subscription _fingerDownSubscription;
    Subscription _skinChangedSubscription;
};

}  // namespace ly
