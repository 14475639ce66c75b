/*
 * Counts the time without a touch and, when it reaches a limit that grows with each showing,
 * demonstrates one hinted pair with the hand. IeWatch owns the count and the waiting, IeShowOne
 * picks the pair and repeats the slides, and DemonstrationFinished decides when to stop. The
 * demonstrated cells are held as plain pointers in _cells; Init clears them for a new board, which
 * also ends a demonstration in progress.
 */
#include "connect/tutorial/tutorial_manager.h"

#include <cmath>

#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "platform/engine/time.h"
#include "platform/touch_input.h"

namespace ly {

// Without a data store the count reads 0.
int TutorialManager::ShowTutCount() const { return dataStore ? dataStore->GetData(ShowTutCountKey, 0) : 0; }

void TutorialManager::SetShowTutCount(int count) {
    if (dataStore) dataStore->SetData(ShowTutCountKey, count);
}

float TutorialManager::WaitLimit(int shown) {
    return static_cast<float>(shown) / static_cast<float>(TargetShowTutCount) * 5.f + 1.5f;
}

void TutorialManager::Init(IBoardView* target) {
    _target = target;
    _cells.clear();
}

void TutorialManager::OnEnable() {
    if (handPointer) handPointer->SetActive(false);
    // Keeps the frame of the touch rather than a flag, so nothing has to be cleared afterwards.
    _fingerSubscription =
        TouchInput::OnFingerDown().Listen([this](const Finger&) { _pressedFrame = Time::FrameCount(); });
    if (ShowTutCount() < TargetShowTutCount) StartRoutine(IeWatch());
}

void TutorialManager::OnDisable() { _fingerSubscription.Reset(); }

Routine TutorialManager::IeWatch() {
    while (!_target) co_await NextFrame();
    float idle = 0;
    for (;;) {
        if (ShowTutCount() > TargetShowTutCount - 1) co_return;
        if (_pressedFrame == Time::FrameCount()) idle = 0;
        idle += Time::DeltaTime();
        if (idle >= WaitLimit(ShowTutCount())) {
            co_await IeShowOne();
            // Counted after the showing ends, and also when no pair was found.
            SetShowTutCount(ShowTutCount() + 1);
        }
        co_await NextFrame();
    }
}

Routine TutorialManager::IeShowOne() {
    co_await NextFrame();
    _cells.clear();
    IBoardView* board = _target.Get();
    if (!board) co_return;
    board->ShowHelp();
    for (ICellView* cell : board->CellStoreView()->ShowingCells())
        if (cell->ShowingHint() && _cells.size() < 2) _cells.push_back(cell);
    // Without exactly two hinted tiles there is no move to show, so the hand stays hidden.
    if (_cells.size() != 2) {
        _cells.clear();
        co_return;
    }
    ICellView* first = _cells[0];
    ICellView* second = _cells[1];
    PlaceHand(first->WorldPosition());
    if (handPointer) handPointer->SetActive(true);
    co_await IePress();
    for (;;) {
        if (DemonstrationFinished()) {
            // Every slide ends with a press, so the loop needs only the one before it.
            co_await NextFrame();
            if (handPointer) handPointer->SetActive(false);
            _cells.clear();
            co_return;
        }
        co_await IeSlide(first, second);
        co_await NextFrame();
        co_await IeSlide(second, first);
    }
}

Routine TutorialManager::IePress() {
    pointAnimPress.Raise();
    co_await Seconds(pressTime);
}

// Eases out: fast at first, settling on the target.
Routine TutorialManager::IeSlide(ICellView* from, ICellView* to) {
    // The frame before may have replaced the board, and its cells with it.
    if (DemonstrationFinished()) co_return;
    const Vector3 start = from->WorldPosition(), end = to->WorldPosition();
    for (float t = 0;; t += Time::DeltaTime()) {
        if (DemonstrationFinished()) co_return;
        if (t >= movePointerTime) break;
        // Halfway through the time the factor is 1 - 0.5^5, about 0.97, so the hand has nearly
        // arrived.
        const float eased = 1.f - std::pow(1.f - t / movePointerTime, 5.f);
        PlaceHand(start + (end - start) * eased);
        co_await NextFrame();
    }
    // The last step may overshoot the time, so the hand is set exactly on the tile.
    PlaceHand(end);
    co_await IePress();
}

// A reshuffle clears the hint markers and may deal the two tiles equal pictures again, which need
// not be linkable: their markers are gone either way.
bool TutorialManager::DemonstrationFinished() const {
    // Comes first because the cells may be read only while the list is filled and the board
    // exists. After that, one tile still showing and one marker left are enough to go on, as long
    // as the pictures match.
    if (_cells.size() != 2 || !_target) return true;
    if (!_cells[0]->Showing() && !_cells[1]->Showing()) return true;
    if (!_cells[0]->ShowingHint() && !_cells[1]->ShowingHint()) return true;
    return _cells[0]->IconIndex() != _cells[1]->IconIndex();
}

void TutorialManager::PlaceHand(Vector3 position) {
    if (handPointer) handPointer->GetTransform().SetPosition(position);
}

}  // namespace ly
