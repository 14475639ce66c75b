// linkyard-levels: checks the board templates a level designer writes.
//
//   linkyard-levels check [FOLDER]   every fault of every template, exit code 1 if there is any
//
// Without FOLDER it checks the game's own content/levels.

#include <iostream>
#include <string>

#include "connect/levels/board_template_set.h"

namespace {

int Usage() {
    std::cerr << "usage: linkyard-levels check [FOLDER]\n"
                 "  checks every board template (*.txt) of FOLDER, by default the game's content/levels\n";
    return 2;
}

int Check(const std::filesystem::path& folder) {
    const ly::BoardTemplateSet set = ly::ReadBoardTemplateFolder(folder);
    for (const ly::TemplateFault& fault : set.faults) std::cout << fault.ToString() << '\n';
    if (!set.faults.empty()) {
        std::cout << "linkyard-levels: " << set.faults.size() << " fault(s)\n";
        return 1;
    }
    std::cout << "linkyard-levels: " << set.fileCount << " templates fine (" << set.levelUp.size()
              << " levels, " << set.loop.size() << " loop)\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || std::string(argv[1]) != "check") return Usage();
    return Check(argc == 3 ? std::filesystem::path(argv[2]) : std::filesystem::path(LINKYARD_LEVELS_DIR));
}
