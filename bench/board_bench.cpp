// The board's stuck test and reshuffle on a full 12x8 board of twelve pictures on which no equal pair
// can be linked: the worst case of both, since the stuck test then asks about every equal pair.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "connect/board/board_view.h"
#include "connect/cells/cell_store_builder.h"
#include "connect/cells/cell_store_view.h"
#include "connect/link/link_process.h"
#include "connect/skins/shop_item.h"
#include "platform/headless/headless_host.h"

namespace {

using namespace ly;

// Top row first. Any two tiles of one side can be linked round the outside, so each side shows
// every picture at most once; inner tiles are walled in and never touch their own picture.
const std::vector<std::string> kStuckRows{
    "abcdefghijkl", "gabcdeabcdeb", "flabcdlabcdc", "eklabcklabcd",
    "djklabjklabe", "cijklaijklaf", "bhijklhijklg", "lkjihgfedcba",
};
constexpr int kPictures = 12;

class StuckBoard {
public:
    StuckBoard() {
        Log::SetEnabled(false);
        for (int i = 0; i < kPictures; ++i) _pictures.push_back(std::make_unique<Sprite>());
        for (auto& picture : _pictures) _skin.textures.push_back(picture.get());
        _look.materialCacheHelper = &AssetRegistry::Create<MaterialCacheHelper>("benchMaterials");

        std::vector<Vector2Int> squares;
        for (int y = 0; y < int(kStuckRows.size()); ++y)
            for (int x = 0; x < int(kStuckRows[0].size()); ++x) squares.push_back({x, y});
        auto root = GameObject::Create("Board");
        board = root->AddComponent<BoardView>();
        root->AddChild(BuildCellStore(squares, _look));
        _host.ActiveScene().AddRoot(std::move(root));
        board->Setup();
        _cells = board->CellStoreView()->ShowingCells();
        for (ICellView* cell : _cells) cell->SetSkin(&_skin);
        Deal();
    }

    // Back to the stuck arrangement; the store lists the tiles bottom row first.
    void Deal() {
        for (std::size_t i = 0; i < _cells.size(); ++i) {
            const std::size_t width = kStuckRows[0].size();
            const char letter = kStuckRows[kStuckRows.size() - 1 - i / width][i % width];
            _cells[i]->SetIconIndex(letter - 'a');
        }
    }

    BoardView* board = nullptr;

private:
    std::vector<std::unique_ptr<Sprite>> _pictures;
    ShopItem _skin;
    CellLook _look;
    HeadlessHost _host;
    std::vector<ICellView*> _cells;
};

void BM_GetCoupleCellsStuck(benchmark::State& state) {
    StuckBoard stuck;
    if (stuck.board->GetCoupleCells().found) state.SkipWithError("the board is not stuck");
    for (auto _ : state) benchmark::DoNotOptimize(stuck.board->GetCoupleCells());
}
BENCHMARK(BM_GetCoupleCellsStuck)->Unit(benchmark::kMicrosecond);

// The scan alone, without reading the tiles off the board.
void BM_FirstLinkedPairStuck(benchmark::State& state) {
    StuckBoard stuck;
    const PositionConverter grid(Vector3::Zero());
    std::vector<Vector2Int> positions;
    std::vector<const void*> pictures;
    for (ICellView* cell : stuck.board->CellStoreView()->ShowingCells()) {
        positions.push_back(grid.GridPosition(cell->WorldPosition()));
        pictures.push_back(cell->TargetTexture());
    }
    for (auto _ : state) benchmark::DoNotOptimize(LinkProcess::FirstLinkedPair(positions, pictures));
}
BENCHMARK(BM_FirstLinkedPairStuck)->Unit(benchmark::kMicrosecond);

void BM_ShuffleBoardStuck(benchmark::State& state) {
    StuckBoard stuck;
    const PositionConverter grid(Vector3::Zero());
    BoardDealer dealer(*stuck.board->CellStoreView(), grid, stuck.board);
    for (auto _ : state) {
        state.PauseTiming();
        stuck.Deal();
        state.ResumeTiming();
        dealer.ShuffleBoard();
    }
    if (!stuck.board->GetCoupleCells().found) state.SkipWithError("the shuffle left the board stuck");
}
BENCHMARK(BM_ShuffleBoardStuck)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
