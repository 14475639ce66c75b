#pragma once
// SpecialCellManager: once per board, after the player has cleared part of it, marks a rich couple:
// two equal tiles that cannot be linked yet. Removed in time (or unlocked through the offer), the
// couple bursts into coins worth the prize; when the time is up the marks go and nothing is paid.
//
// While the board is paused (a mini-game is open, no tile showing) the couple's clock stands still, and
// so it does while the offer's advert covers the board.

#include "connect/board/board_handle.h"
#include "foundation/money/dollar_fly_up_controller.h"
#include "connect/special/destroy_rich_couple_item.h"
#include "foundation/saved/saved_data_objects.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace ly {

class SpecialCellManager : public Component {
public:
    static constexpr int CoinsPerTile = 10;
    static constexpr float CoinSpacingSeconds = 0.1f;
    static constexpr float UnlockDelaySeconds = 0.75f;

    // Editor-set.
    DestroyRichCoupleItem* item = nullptr;
    int minCellCountToShow = 24;
    float timeShow = 30;
    DollarFlyUpController* dollarFlyUpController = nullptr;
    // Takes the coins still flying when the board is already gone.
    SavedDataDoubleObject* goldData = nullptr;
    Hook<> callBackWhenShow;
    Hook<> callBackWhenGoldGenerate;

    // Bound to the level generator's board-generated hook.
    void Init(IBoardView* boardView);

    // Held from the opening of the offer's advert to its closing: the player is watching for the prize,
    // and a clock that ran out meanwhile would pay nothing for it.
    void HoldClock(bool held) { _clockHeld = held; }

    // The first pair of equal showing tiles, in shuffled order, that cannot be linked now.
    CouplePick GetCoupleCells() const;

private:
    Routine IeRun(BoardHandle board);
    Routine IeForceDestroy(BoardHandle board, CouplePick couple);
    void Mark(const CouplePick& couple, bool special);
    void PayPrize(BoardHandle board, const CouplePick& couple);
    void StopOffer();

    BoardHandle _boardView;
    RoutineId _run = 0;
    Subscription _unlockSubscription;
    int _generation = 0;  // one per board: removals of an older board are ignored
    bool _forceUnlock = false;
    bool _coupleRemoved = false;
    bool _clockHeld = false;
    CouplePick _couple;
};

}  // namespace ly
