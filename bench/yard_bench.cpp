// One frame of the game scene, headless: the real game on its board, with the pet yard open and a
// number of living pets walking, dropping and being drawn into the yard's lists. The frame with no
// pets in the same run is the yardstick; the target is 50 pets within 1 ms a frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/game_services.h"
#include "game/game_setup.h"
#include "game/yard/pet_yard.h"
#include "pets/yard/pet_area_view.h"
#include "platform/engine.h"
#include "platform/headless/headless_host.h"

namespace {

using namespace ly;

void GameFrame(benchmark::State& state) {
    Log::SetEnabled(false);
    Random::Seed(3);
    {
        HeadlessHost host;
        game::StartGame();
        host.StepUntil([] { return SceneManager::ActiveScene().Name() == "Game"; }, 600);
        game::GameServices& services = game::Services();
        services.levelIndex->SetValue(services.requireLevelIndexToGetPet->Value());
        auto* yard = SceneManager::ActiveScene().Find("PetYard")->GetComponent<PetAreaView>();
        host.StepUntil([yard] { return yard->IsOpen(); }, 600);
        SceneManager::ActiveScene().Find("PetYardScreen")->GetComponent<game::PetYardScreen>()->Show();
        auto& kinds = services.petContent->pets->data;
        for (int i = 0; i < state.range(0); ++i) kinds[std::size_t(i) % kinds.size()]->BuyNewPet();
        // Long awake, so the measured frames are walking pets with drops about.
        for (PetUpgradeData* kind : kinds)
            for (auto& pet : kind->ListAliveData()) pet->AwakeTimeRemain = 1e6f;
        host.StepSeconds(5);
        for (auto _ : state) host.Step();
        state.counters["pets"] = double(yard->ListGeneratedPet().size());
    }
}
BENCHMARK(GameFrame)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
