#pragma once
// All board templates of a folder, sorted into the first levels and the loop, with the faults that
// only show across files: places given twice, missing places and an empty loop.

#include <filesystem>
#include <vector>

#include "connect/levels/board_template.h"

namespace ly {

struct BoardTemplateSet {
    std::vector<BoardTemplate> levelUp;  // the templates without faults, in level order
    std::vector<BoardTemplate> loop;     // the same, in loop order
    std::vector<TemplateFault> faults;   // every fault of every file, then those of the set
    int fileCount = 0;
};

// Checks parsed templates as one set. A template with faults of its own still takes part in the
// checks of places, so that its place does not show as a gap.
BoardTemplateSet CollectBoardTemplates(std::vector<BoardTemplateParse> parses);

// Reads every *.txt file of the folder, in name order.
BoardTemplateSet ReadBoardTemplateFolder(const std::filesystem::path& folder);

}  // namespace ly
