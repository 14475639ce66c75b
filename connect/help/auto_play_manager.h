#pragma once
// AutoPlayManager: plays the board by itself while its object is active, tapping linkable pairs at
// randomised intervals that shorten as the board empties. The special couple goes first when it can
// be linked. Used for demonstrations and by the balancing tool.

#include "connect/board/board_handle.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace ly {

class AutoPlayManager : public Component {
public:
    // Editor-set, seconds: the wait before each pair and between its two taps, each drawn from
    // delay ± range / 2 and scaled by SpeedFactor.
    float delaySelect = 0.25f;
    float delaySelectRange = 0.1f;
    float delayDestroy = 0.6f;
    float delayDestroyRange = 0.4f;

    // Bound to the level generator's board-generated hook.
    void OnBoardGenerated(IBoardView* boardView);
    // Bound to the level-cleared hook.
    void OnBoardCleared();

    // 1 on boards of 50 tiles or more, falling to 0.1 with 9 tiles or fewer.
    static float SpeedFactor(int showingTiles);

protected:
    void OnEnable() override;

private:
    void Restart();
    Routine IePlay();
    float SpeedFactor() const;
    static float Draw(float delay, float range);

    BoardHandle _boardView;
    RoutineId _play = 0;
};

}  // namespace ly
