// linkyard-sim: plays every level many times headless, the way the auto-player does, at two skills
// (any linkable pair; the pair that keeps most pairs open), and writes per level the stuck and
// shuffle counts, moves, gold and a player's time as CSV, with the curves drawn by gnuplot.
//
//   linkyard-sim [--runs N] [--pictures P] [--out DIR] [FOLDER]
//
// FOLDER defaults to the game's content/levels; DIR (default: the current folder) receives
// levels.csv and levels.png. A progress bar runs on stderr.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "connect/levels/board_template_set.h"
#include "connect/levels/level_simulation.h"

namespace {

struct Options {
    int runs = 20;
    int pictures = 24;  // the size of every shipped skin
    std::filesystem::path out = ".";
    std::filesystem::path folder = LINKYARD_LEVELS_DIR;
};

int Usage(const std::string& problem) {
    if (!problem.empty()) std::cerr << "linkyard-sim: " << problem << '\n';
    std::cerr << "usage: linkyard-sim [--runs N] [--pictures P] [--out DIR] [FOLDER]\n";
    return 2;
}

bool ParseCount(const std::string& text, int& value) {
    try {
        std::size_t used = 0;
        value = std::stoi(text, &used);
        return used == text.size() && value >= 1;
    } catch (const std::exception&) {
        return false;
    }
}

void ShowProgress(std::size_t done, std::size_t total) {
    constexpr int kWidth = 40;
    const int filled = static_cast<int>(kWidth * done / std::max<std::size_t>(total, 1));
    std::cerr << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] " << done << '/'
              << total << " levels" << std::flush;
    if (done == total) std::cerr << '\n';
}

// Stuck counts and time against the level, for both skills (the rows after the header alternate).
bool Plot(const std::filesystem::path& csv, const std::filesystem::path& png) {
    const std::string script =
        "set terminal pngcairo size 1200,800\n"
        "set output '" + png.string() + "'\n"
        "set datafile separator ','\n"
        "set multiplot layout 2,1 title 'Levels played by the auto-player'\n"
        "set key top left\nset grid\nset xlabel 'level'\n"
        "set ylabel 'stuck per clear'\n"
        "plot '" + csv.string() + "' every 2::1 using 1:4 with linespoints title 'any linkable pair', "
        "'' every 2::2 using 1:4 with linespoints title 'keeps most pairs open'\n"
        "set ylabel 'seconds per clear'\n"
        "plot '" + csv.string() + "' every 2::1 using 1:8 with linespoints title 'any linkable pair', "
        "'' every 2::2 using 1:8 with linespoints title 'keeps most pairs open'\n"
        "unset multiplot\n";
    FILE* gnuplot = popen("gnuplot", "w");
    if (!gnuplot) return false;
    std::fputs(script.c_str(), gnuplot);
    return pclose(gnuplot) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--runs" || arg == "--pictures") {
            if (!hasValue || !ParseCount(argv[++i], arg == "--runs" ? options.runs : options.pictures))
                return Usage(arg + " needs a whole number of at least 1");
        } else if (arg == "--out") {
            if (!hasValue) return Usage("--out needs a folder");
            options.out = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage("unknown option " + arg);
        } else {
            options.folder = arg;
        }
    }
    const ly::BoardTemplateSet set = ly::ReadBoardTemplateFolder(options.folder);
    if (!set.faults.empty()) {
        for (const ly::TemplateFault& fault : set.faults) std::cerr << fault.ToString() << '\n';
        std::cerr << "linkyard-sim: fix the levels first (linkyard-levels check)\n";
        return 1;
    }
    std::error_code made;
    std::filesystem::create_directories(options.out, made);
    const std::filesystem::path csv = options.out / "levels.csv", png = options.out / "levels.png";
    std::ofstream out(csv);
    if (!out) {
        std::cerr << "linkyard-sim: cannot write " << csv << '\n';
        return 1;
    }
    out << "level,skill,runs,stuck,shuffles,moves,gold,seconds,tiles\n";
    const std::size_t total = set.levelUp.size();
    for (std::size_t index = 0; index < total; ++index) {
        const ly::BoardTemplate& level = set.levelUp[index];
        for (ly::SimulationSkill skill : {ly::SimulationSkill::Random, ly::SimulationSkill::KeepOpen}) {
            const ly::LevelFigures figures =
                ly::PlayLevel(level, options.pictures, skill, options.runs, static_cast<std::uint32_t>(index + 1));
            out << level.number << ',' << static_cast<int>(skill) << ',' << figures.runs << ',' << figures.stuck << ','
                << figures.shuffles << ',' << figures.moves << ',' << figures.gold << ',' << figures.seconds << ','
                << level.tiles.size() << '\n';
        }
        ShowProgress(index + 1, total);
    }
    out.close();
    std::cout << "linkyard-sim: wrote " << csv.string() << '\n';
    if (!Plot(csv, png)) {
        std::cerr << "linkyard-sim: gnuplot could not draw " << png << " (is gnuplot installed?)\n";
        return 1;
    }
    std::cout << "linkyard-sim: drew " << png.string() << '\n';
    return 0;
}
