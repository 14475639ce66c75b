#include "connect/board/board_dealer.h"

#include <map>

#include "connect/link/link_process.h"
#include "foundation/list_utilities.h"

namespace ly {

namespace {

// Every picture on an even number of tiles, so that each can be paired.
bool EveryPictureEven(const std::vector<ICellView*>& cells) {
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
    std::vector<Vector2Int> positions;
    positions.reserve(cells.size());
    for (ICellView* cell : cells) positions.push_back(_converter.GridPosition(cell->WorldPosition()));
    // The board does not change during the search, so one link search serves every pair.
    LinkProcess link(positions);
    std::vector<Sprite*> pictures;
    pictures.reserve(cells.size());
    for (ICellView* cell : cells) pictures.push_back(cell->TargetTexture());
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (std::size_t j = i + 1; j < cells.size(); ++j)
            if (pictures[j] == pictures[i] && link.HasLink(positions[i], positions[j], MaxLinkSegments))
                return {true, cells[i], cells[j]};
    return {};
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
    do {
        if (!IsValidBoard(cells)) return;
        HideHelp();
        for (std::size_t i = 0; i < cells.size(); ++i) indices[i] = cells[i]->IconIndex();
        ListUtilities::Shuffle(indices);
        for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->SetIconIndex(indices[i]);
    } while (!GetCoupleCells().found);
}

void BoardDealer::HideHelp() {
    for (ICellView* cell : ShowingCells()) cell->SetShowingHint(false);
}

}  // namespace ly
