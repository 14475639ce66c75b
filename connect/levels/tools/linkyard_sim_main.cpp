// linkyard-sim: plays every level many times headless, the way the auto-player does, at two skills
// (any linkable pair; the pair that keeps most pairs open), and writes per level the stuck and
// shuffle counts, moves, gold, a player's time, how often the special couple is won and how often
// the time challenge is, as CSV, with the curves drawn by gnuplot, and prints the figures per band
// of ten levels.
//
//   linkyard-sim [--runs N] [--pictures P] [--every K] [--skill random|keep_open] [--prizes-won W]
//                [--expect-rise] [--no-plot] [--content CONTENT] [--out DIR] [FOLDER]
//
// FOLDER defaults to the game's content/levels; the skins' size and the couple's and the
// challenge's settings come from CONTENT, by default the folder that holds FOLDER. DIR (default: the current
// folder) receives levels.csv and levels.png. --every K plays only every K-th level; --skill plays one skill
// instead of both; --prizes-won W is how many challenges the player has won before (the time limit shrinks
// with them). --expect-rise fails when the last band gets stuck no more often, or takes no longer, than the
// first. A progress bar runs on stderr.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "connect/levels/board_template_set.h"
#include "connect/levels/level_simulation.h"
#include "platform/json.h"

namespace {

struct Options {
    int runs = 20;
    int pictures = 0;  // 0: as many as the smallest shipped skin has
    int every = 1;
    int prizesWon = 2;  // from the third prize on the limit is at its tightest
    std::vector<ly::SimulationSkill> skills{ly::SimulationSkill::Random, ly::SimulationSkill::KeepOpen};
    bool expectRise = false;
    bool plot = true;
    std::filesystem::path out = ".";
    std::filesystem::path folder = LINKYARD_LEVELS_DIR;
    std::filesystem::path content;  // empty: the folder's parent
};

int Usage(const std::string& problem) {
    if (!problem.empty()) std::cerr << "linkyard-sim: " << problem << '\n';
    std::cerr << "usage: linkyard-sim [--runs N] [--pictures P] [--every K] [--skill random|keep_open]\n"
                 "                    [--prizes-won W] [--expect-rise] [--no-plot] [--content CONTENT] "
                 "[--out DIR]\n"
                 "                    [FOLDER]\n";
    return 2;
}

ly::Json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    ly::Json json = ly::Json::parse(in, nullptr, false);
    if (!json.is_object()) {
        std::cerr << "linkyard-sim: " << path.string()
                  << " is missing or no JSON object; its defaults apply\n";
        return ly::Json::object();
    }
    return json;
}

// The skins' size and the couple's and the challenge's settings as the game reads them, from the
// content folder.
struct Content {
    int pictures = 0;
    ly::SimulationFeatures couple;
    int challengeFirstIndex = 0;

    explicit Content(const std::filesystem::path& content) {
        // The skin with the fewest pictures: more pairs share one there, so it plays easiest.
        const ly::Json skins = ReadJson(content / "skins.json");
        for (const ly::Json& skin : skins.value("items", ly::Json::array())) {
            const int size = static_cast<int>(skin.value("textures", ly::Json::array()).size());
            if (size > 0 && (pictures == 0 || size < pictures)) pictures = size;
        }
        if (pictures == 0) pictures = 24;
        const ly::Json special = ReadJson(content / "special.json");
        couple.coupleMinTiles = special.value("minCellCountToShow", 24);
        couple.coupleSeconds = special.value("timeShow", 25.0);
        couple.coupleGold = special.value("gold", 300.0);
        challengeFirstIndex = ReadJson(content / "challenge.json").value("minLevelToWork", 4);
    }

    ly::SimulationFeatures For(int levelNumber, int prizesWon) const {
        ly::SimulationFeatures features = couple;
        features.challenge = levelNumber - 1 >= challengeFirstIndex;
        features.challengePrizesWon = prizesWon;
        return features;
    }
};

// Means over a band of ten levels and the skills played.
struct Band {
    int first = 0, last = 0, count = 0;
    double stuck = 0, shuffles = 0, moves = 0, seconds = 0, coupleWon = 0, challengeWon = 0,
           challengeRescued = 0;

    void Add(const ly::LevelFigures& figures) {
        ++count;
        stuck += figures.stuck;
        shuffles += figures.shuffles;
        moves += figures.moves;
        seconds += figures.seconds;
        coupleWon += figures.coupleWon;
        challengeWon += figures.challengeWon;
        challengeRescued += figures.challengeRescued;
    }
    double Mean(double total) const { return count ? total / count : 0; }
};

void PrintBands(const std::vector<Band>& bands) {
    std::printf("levels    stuck shuffles  moves seconds couple-won challenge-won rescued\n");
    for (const Band& band : bands) {
        if (!band.count) continue;
        std::printf("%3d-%-3d  %6.2f %8.2f %6.1f %7.1f %10.2f %13.2f %7.2f\n", band.first, band.last,
                    band.Mean(band.stuck), band.Mean(band.shuffles), band.Mean(band.moves),
                    band.Mean(band.seconds), band.Mean(band.coupleWon), band.Mean(band.challengeWon),
                    band.Mean(band.challengeRescued));
    }
}

bool ParseCount(const std::string& text, int& value, int minimum = 1) {
    try {
        std::size_t used = 0;
        value = std::stoi(text, &used);
        return used == text.size() && value >= minimum;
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

// The curves against the level, one line per skill (column 2 tells the skill).
bool Plot(const std::filesystem::path& csv, const std::filesystem::path& png) {
    const std::string data = "'" + csv.string() + "'";
    const auto bySkill = [&](int column, const std::string& label) {
        const auto line = [column](int skill, const std::string& title) {
            return " using 1:($2 == " + std::to_string(skill) + " ? $" + std::to_string(column) +
                   " : 1/0) with points title '" + title + "'";
        };
        return "set ylabel '" + label + "'\nplot " + data + line(0, "any linkable pair") + ", ''" +
               line(1, "keeps most pairs open");
    };
    const std::string script =
        "set terminal pngcairo size 1400,1000\n"
        "set output '" +
        png.string() +
        "'\n"
        "set datafile separator ','\n"
        "set multiplot layout 2,2 title 'Levels played by the auto-player'\n"
        "set key top left box opaque\nset grid\nset xlabel 'level'\n" +
        bySkill(4, "stuck per clear") + "\n" + bySkill(8, "seconds per clear") +
        ", '' using 1:($12 > 0 ? $12 : 1/0) with lines lw 2 title 'challenge time limit'\n"
        "set yrange [0:1]\n" +
        bySkill(11, "special couple won (fraction)") + "\n" +
        bySkill(13, "challenge won in time (fraction)") +
        "\n"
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
        if (arg == "--runs" || arg == "--pictures" || arg == "--every") {
            int& value = arg == "--runs"       ? options.runs
                         : arg == "--pictures" ? options.pictures
                                               : options.every;
            if (!hasValue || !ParseCount(argv[++i], value))
                return Usage(arg + " needs a whole number of at least 1");
        } else if (arg == "--prizes-won") {
            if (!hasValue || !ParseCount(argv[++i], options.prizesWon, 0))
                return Usage("--prizes-won needs a whole number of at least 0");
        } else if (arg == "--skill") {
            const std::string skill = hasValue ? argv[++i] : "";
            if (skill != ly::SkillName(ly::SimulationSkill::Random) &&
                skill != ly::SkillName(ly::SimulationSkill::KeepOpen))
                return Usage("--skill is random or keep_open");
            options.skills = {skill == "random" ? ly::SimulationSkill::Random
                                                : ly::SimulationSkill::KeepOpen};
        } else if (arg == "--expect-rise") {
            options.expectRise = true;
        } else if (arg == "--no-plot") {
            options.plot = false;
        } else if (arg == "--content") {
            if (!hasValue) return Usage("--content needs a folder");
            options.content = argv[++i];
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
    out << "level,skill,runs,stuck,shuffles,moves,gold,seconds,tiles,couple_shown,couple_won,challenge_"
           "seconds,"
           "challenge_won,challenge_rescued\n";
    const Content content(options.content.empty() ? (options.folder / "..").lexically_normal()
                                                  : options.content);
    if (options.pictures == 0) options.pictures = content.pictures;
    std::vector<std::size_t> played;
    for (std::size_t index = 0; index < set.levelUp.size(); index += options.every) played.push_back(index);
    std::vector<Band> bands;
    for (std::size_t done = 0; done < played.size(); ++done) {
        const ly::BoardTemplate& level = set.levelUp[played[done]];
        const std::size_t band = static_cast<std::size_t>(level.number - 1) / 10;
        if (bands.size() <= band) bands.resize(band + 1);
        bands[band].first = static_cast<int>(band * 10 + 1);
        bands[band].last = static_cast<int>(band * 10 + 10);
        const ly::SimulationFeatures features = content.For(level.number, options.prizesWon);
        for (ly::SimulationSkill skill : options.skills) {
            const ly::LevelFigures figures =
                ly::PlayLevel(level, options.pictures, skill, features, options.runs,
                              static_cast<std::uint32_t>(played[done] + 1));
            bands[band].Add(figures);
            out << level.number << ',' << static_cast<int>(skill) << ',' << figures.runs << ','
                << figures.stuck << ',' << figures.shuffles << ',' << figures.moves << ',' << figures.gold
                << ',' << figures.seconds << ',' << level.tiles.size() << ',' << figures.coupleShown << ','
                << figures.coupleWon << ',' << figures.challengeSeconds << ',' << figures.challengeWon << ','
                << figures.challengeRescued << '\n';
        }
        ShowProgress(done + 1, played.size());
    }
    out.close();
    std::cout << "linkyard-sim: wrote " << csv.string() << '\n';
    std::erase_if(bands, [](const Band& band) { return band.count == 0; });
    PrintBands(bands);
    if (options.expectRise &&
        (bands.size() < 2 ||
         bands.back().Mean(bands.back().stuck) <= bands.front().Mean(bands.front().stuck) ||
         bands.back().Mean(bands.back().seconds) <= bands.front().Mean(bands.front().seconds))) {
        std::cerr
            << "linkyard-sim: the last band is not harder than the first (stuck and seconds must rise)\n";
        return 1;
    }
    if (!options.plot) return 0;
    if (!Plot(csv, png)) {
        std::cerr << "linkyard-sim: gnuplot could not draw " << png << " (is gnuplot installed?)\n";
        return 1;
    }
    std::cout << "linkyard-sim: drew " << png.string() << '\n';
    return 0;
}
