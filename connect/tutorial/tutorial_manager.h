#pragma once
// TutorialManager: for a new player, up to three times, a hand pointer demonstrates a move once the
// player has left the screen alone for a while: the board marks a linkable pair and the hand taps
// the first tile, slides to the second, taps it, and slides back and forth until the pair is gone.

#include <vector>

#include "connect/board/board_handle.h"
#include "foundation/save/i_data_storage.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"

namespace ly {

class TutorialManager : public Component {
public:
    static constexpr int TargetShowTutCount = 3;
    static constexpr const char* ShowTutCountKey = "ShowTutCount";

    // Editor-set.
    IDataStorage* dataStore = nullptr;
    GameObject* handPointer = nullptr;
    float movePointerTime = 0.7f;
    float pressTime = 0.3f;
    Hook<> pointAnimPress;  // plays the tap animation

    // Bound to the level generator's board-generated hook. A demonstration on the board that went
    // ends with it.
    void Init(IBoardView* target);

    int ShowTutCount() const;
    void SetShowTutCount(int count);
    // Seconds without a touch before the next showing: 1.5 s, then about 3.17 s and 4.83 s.
    static float WaitLimit(int shown);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine IeWatch();
    Routine IeShowOne();
    Routine IePress();
    Routine IeSlide(ICellView* from, ICellView* to);
    bool DemonstrationFinished() const;
    void PlaceHand(Vector3 position);

    BoardHandle _target;
    std::vector<ICellView*> _cells;  // the tiles being demonstrated
    long _pressedFrame = -1;
    Subscription _fingerSubscription;
};

}  // namespace ly
