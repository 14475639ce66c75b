/*
 * Asks the store afresh for the showing tiles in each operation. Dealing and shuffling write icon
 * indices, while the evenness check and the pair search compare the tiles' target textures, so it
 * is the picture that makes two tiles a pair, not the index. The pair search serves both the stuck
 * test and the end condition of the shuffle loop, and takes its grid squares from a cache that
 * each scan replaces.
 */
#include "connect/board/board_dealer.h"

#include <map>

#include "connect/link/link_process.h"
#include "foundation/list_utilities.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/engine/sprite.h"

namespace ly {

namespace {

// Every picture on an even number of tiles, so that each can be paired.
bool EveryPictureEven(const std::vector<ICellView*>& cells) {
    // Counts by sprite pointer: tiles showing A, A, A, B give 3 and 1, so the answer is false. No
    // tiles give true.
    std::map<Sprite*, int> counts;
    for (ICellView* cell : cells) ++counts[cell->TargetTexture()];
    for (const auto& [picture, count] : counts)
        if (count % 2 != 0) return false;
    return true;
}

bool IsValidBoard(const std::vector<ICellView*>& cells) {
    return cells.size() % 2 == 0 && EveryPictureEven(cells);
}

}  // namespace

BoardDealer::BoardDealer(ICellStoreView& store, const PositionConverter& converter, const Object* logContext)
    : _store(store), _converter(converter), _logContext(logContext) {}

// Shuffles its own copy of the tile list, then gives neighbours in it the same index: with six
// tiles, slots 0 and 1 get 0, slots 2 and 3 get 1, slots 4 and 5 get 2. Nothing here checks that a
// pair can be linked.
void BoardDealer::FillTextures() {
    auto cells = ShowingCells();
    ListUtilities::Shuffle(cells);
    if (cells.size() % 2 != 0) {
        Log::Error("Cannot Fill this board because CellLength:" + std::to_string(cells.size()) + "%2 != 0",
                   _logContext);
        return;
    }
    for (std::size_t k = 0; k < cells.size() / 2; ++k) {
        cells[2 * k]->SetIconIndex(static_cast<int>(k));
        cells[2 * k + 1]->SetIconIndex(static_cast<int>(k));
    }
}

void BoardDealer::FixWrongBoardIfNeed() {
    if (!EveryPictureEven(ShowingCells())) FillTextures();
}

CouplePick BoardDealer::GetCoupleCells() const {
    const auto cells = ShowingCells();
    // This refers to _lastPositions, so it holds only until the next GridPositions call. Positions
    // and pictures run parallel to cells, which lets the pair's indices pick the tiles.
    const std::vector<Vector2Int>& positions = GridPositions(cells);
    std::vector<const void*> pictures;
    pictures.reserve(cells.size());
    for (ICellView* cell : cells) pictures.push_back(cell->TargetTexture());
    const LinkedPair pair = LinkProcess::FirstLinkedPair(positions, pictures);
    if (!pair.found) return {};
    return {true, cells[pair.first], cells[pair.second]};
}

// The showing tiles keep the store's order and only ever lose members between two scans (a removed
// pair), so each tile is matched to the last scan's in one pass and only a tile shown again is
// converted anew.
const std::vector<Vector2Int>& BoardDealer::GridPositions(const std::vector<ICellView*>& cells) const {
    // Built apart from _lastPositions, which the loop still reads. If the last scan held A, B, C,
    // D and now A, D show, A matches slot 0 and D is sought from slot 1 and found at 3. A tile
    // without a match leaves last alone, so later tiles can still match.
    std::vector<Vector2Int> positions;
    positions.reserve(cells.size());
    std::size_t last = 0;
    for (ICellView* cell : cells) {
        std::size_t match = last;
        while (match < _lastCells.size() && _lastCells[match] != cell) ++match;
        if (match < _lastCells.size()) {
            positions.push_back(_lastPositions[match]);
            last = match + 1;
        } else {
            positions.push_back(_converter.GridPosition(cell->WorldPosition()));
        }
    }
    _lastCells = cells;
    _lastPositions = std::move(positions);
    return _lastPositions;
}

bool BoardDealer::NeedsShuffle() const {
    const auto cells = ShowingCells();
    if (cells.empty()) {
        Log::Error("Active Cell Length is Zero, Cannot Shuffle", _logContext);
        return false;
    }
    if (cells.size() % 2 != 0) {
        Log::Error("Cannot Shuffle this board because CellLength:" + std::to_string(cells.size()) + "%2 != 0",
                   _logContext);
        return false;
    }
    return !GetCoupleCells().found;
}

void BoardDealer::ShuffleBoard() {
    const auto cells = ShowingCells();
    // Fewer than two tiles can never show a pair: the loop below would not end.
    if (cells.size() < 2) return;
    std::vector<int> indices(cells.size());
    // Shuffles at least once, even when a pair could already be linked.
    do {
        if (!IsValidBoard(cells)) return;
        HideHelp();
        // All indices are read before any is written, so the shuffle only permutes them and each
        // index stays on as many tiles as before.
        for (std::size_t i = 0; i < cells.size(); ++i) indices[i] = cells[i]->IconIndex();
        ListUtilities::Shuffle(indices);
        for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->SetIconIndex(indices[i]);
    } while (!GetCoupleCells().found);
}

void BoardDealer::HideHelp() {
    for (ICellView* cell : ShowingCells()) cell->SetShowingHint(false);
}

}  // namespace ly
