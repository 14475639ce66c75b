#pragma once
// What a search gives back: a cell to play, a drawn board (no empty cell), or an interrupted search
// (stopped, or failed; the failure's text rides along so the main thread can log it).

#include <memory>
#include <string>

#include "platform/engine/math.h"

namespace ly::caro {

class BestMoveStatus {
public:
    virtual ~BestMoveStatus() = default;
};

class PositionMoveStatus final : public BestMoveStatus {
public:
    explicit PositionMoveStatus(Vector2Int position) : Position(position) {}
    Vector2Int Position;
};

class DrawnMoveStatus final : public BestMoveStatus {};

class InterruptMoveStatus final : public BestMoveStatus {
public:
    InterruptMoveStatus() = default;
    explicit InterruptMoveStatus(std::string error) : Error(std::move(error)) {}
    // The failure at the root expansion, to be logged; empty for a plain stop.
    std::string Error;
};

using MoveResult = std::unique_ptr<BestMoveStatus>;

}  // namespace ly::caro
