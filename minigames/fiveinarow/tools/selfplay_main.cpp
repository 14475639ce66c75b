// linkyard-caro-selfplay [--openings N] [--size N] [--jobs N]: every difficulty against every other
// over N balanced openings, each played twice with the colours swapped; prints the win rates.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "minigames/fiveinarow/tools/caro_self_play.h"

namespace {

using ly::caro::CellType;
using ly::caro::Difficult;

// Pairs a difficulty with the label the result table prints for it.
struct Level {
    Difficult difficult;
    const char* name;
};
// The position in this array is the level's row and column number in the jobs, the win counters
// and the printed table.
constexpr Level kLevels[] = {{Difficult::Easy, "Easy"},
                             {Difficult::Normal, "Normal"},
                             {Difficult::Hard, "Hard"},
                             {Difficult::Insane, "Insane"}};
// Has to match the number of entries in kLevels: it bounds the loops over the levels and gives the
// row width of the flat counters.
constexpr int kCount = 4;

}  // namespace

int main(int argc, char** argv) {
    int openingsCount = 20, size = 15, jobs = 4;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i];
        int value = std::atoi(argv[i + 1]);
        // atoi yields 0 for text that is not a number, so such input is refused here together with
        // zero and negative values.
        if (value <= 0) {
            std::fprintf(stderr, "bad value for %s\n", arg.c_str());
            return 2;
        }
        if (arg == "--openings")
            openingsCount = value;
        else if (arg == "--size")
            size = value;
        else if (arg == "--jobs")
            jobs = value;
        else {
            std::fprintf(stderr, "usage: linkyard-caro-selfplay [--openings N] [--size N] [--jobs N]\n");
            return 2;
        }
    }
    // The seed is a constant, so it does not vary between runs.
    std::vector<ly::caro::CellMap> openings = ly::caro::BalancedOpenings(size, openingsCount, 2026);

    // One job per (row level, column level, opening): the row level plays O, then X.
    struct Job {
        int row, column, opening;
    };
    std::vector<Job> work;
    // Only pairs with r < c are played, since the mirrored pair would be the same match. Four
    // levels give 6 pairs, so 20 openings make 120 jobs of two games.
    for (int r = 0; r < kCount; ++r)
        for (int c = 0; c < kCount; ++c)
            if (r < c)
                for (int o = 0; o < openingsCount; ++o) work.push_back({r, c, o});
    // Flat 4x4 tables indexed by row * kCount + column; Easy against Hard is cell 0 * 4 + 2 = 2.
    // They are atomic because several workers may add to the same cell at once.
    std::vector<std::atomic<int>> rowWins(kCount * kCount), draws(kCount * kCount);
    std::atomic<std::size_t> next{0}, done{0};
    auto worker = [&] {
        // The atomic increment hands each job index to exactly one worker; a worker ends once its
        // index is past the list.
        for (std::size_t j; (j = next++) < work.size();) {
            const Job& job = work[j];
            Difficult a = kLevels[job.row].difficult, b = kLevels[job.column].difficult;
            // Job j uses seeds 2j + 1 and 2j + 2, so job 0 has 1 and 2, job 1 has 3 and 4. Seeds
            // depend on the job and not on the thread that picks it up.
            auto seed = static_cast<std::uint32_t>(j * 2 + 1);
            const ly::caro::CellMap& opening = openings[static_cast<std::size_t>(job.opening)];
            std::optional<CellType> asO = ly::caro::PlayGame(opening, a, b, seed);
            std::optional<CellType> asX = ly::caro::PlayGame(opening, b, a, seed + 1);
            std::size_t cell = static_cast<std::size_t>(job.row * kCount + job.column);
            // An empty result is a draw and compares unequal to both colours, so it adds nothing
            // here and is counted below.
            rowWins[cell] += (asO == CellType::O) + (asX == CellType::X);
            draws[cell] += !asO.has_value() + !asX.has_value();
            std::fprintf(stderr, "\r%zu / %zu openings played", ++done, work.size());
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t) threads.emplace_back(worker);
    // The counters are read only after every worker has finished.
    for (std::thread& t : threads) t.join();
    std::fprintf(stderr, "\n");

    int games = 2 * openingsCount;
    std::printf(
        "Win rate of the row level against the column level, %d games each (%d openings, colours "
        "swapped, %dx%d; a draw counts half)\n\n%-8s",
        games, openingsCount, size, size, "");
    for (const Level& level : kLevels) std::printf("%9s", level.name);
    std::printf("\n");
    for (int r = 0; r < kCount; ++r) {
        std::printf("%-8s", kLevels[r].name);
        for (int c = 0; c < kCount; ++c) {
            if (r == c) {
                std::printf("%9s", "-");
                continue;
            }
            // The lower left half of the table has no games of its own and reads the cell of the
            // mirrored pair.
            std::size_t cell = static_cast<std::size_t>(std::min(r, c) * kCount + std::max(r, c));
            // With 40 games, 12 wins and 4 draws give (12 + 2) / 40 = 35%; the mirrored cell then
            // shows 65%.
            double rowRate = (rowWins[cell] + 0.5 * draws[cell]) / games;
            std::printf("%8.0f%%", 100 * (r < c ? rowRate : 1 - rowRate));
        }
        std::printf("\n");
    }
    return 0;
}
