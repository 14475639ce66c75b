/*
 * Gathers parsed templates into the two lists the game plays, each in order of place, and collects
 * the faults of the single templates plus those seen only across them: repeated places, gaps and
 * an absent loop. ReadBoardTemplateFolder finds and parses the files, then CollectBoardTemplates
 * sorts and checks them. A template with faults of its own still takes part in the place checks if
 * its place was read, but is left out of the lists.
 */
#include "connect/levels/board_template_set.h"

#include <algorithm>
#include <map>
#include <string>

namespace ly {
namespace {

const char* ListField(BoardTemplateList list) {
    return list == BoardTemplateList::LevelUp ? "level" : "loop";
}

// Sorts one list by place and reports places given twice and places left out.
void CheckPlaces(std::vector<BoardTemplate>& boards, BoardTemplateList list,
                 std::vector<TemplateFault>& faults) {
    // Stable, so templates with the same place keep the order they came in and the later one gets
    // the fault.
    std::stable_sort(boards.begin(), boards.end(),
                     [](const BoardTemplate& a, const BoardTemplate& b) { return a.number < b.number; });
    const std::string field = ListField(list);
    // The place that should come next. Places 1, 1, 4 report the second 1, then at 4, with 2
    // expected, that 2 to 3 are missing.
    int expected = 1;
    for (size_t i = 0; i < boards.size(); ++i) {
        const BoardTemplate& board = boards[i];
        if (i > 0 && board.number == boards[i - 1].number) {
            faults.push_back(
                {board.source, board.numberLine,
                 field + " " + std::to_string(board.number) + " is also given by " + boards[i - 1].source});
            continue;
        }
        if (board.number > expected) {
            const std::string missing = board.number - 1 == expected
                                            ? field + " " + std::to_string(expected) + " is missing"
                                            : field + "s " + std::to_string(expected) + " to " +
                                                  std::to_string(board.number - 1) + " are missing";
            faults.push_back({board.source, board.numberLine,
                              field + " " + std::to_string(board.number) + " follows a gap: " + missing});
        }
        expected = board.number + 1;
    }
}

}  // namespace

BoardTemplateSet CollectBoardTemplates(std::vector<BoardTemplateParse> parses) {
    BoardTemplateSet set;
    // Indexed by BoardTemplateList and filled with faulty templates too: one with a bad grid still
    // holds its place, so it is not reported as a gap.
    std::vector<BoardTemplate> placed[2];
    for (BoardTemplateParse& parse : parses) {
        set.faults.insert(set.faults.end(), parse.faults.begin(), parse.faults.end());
        if (parse.board.numberLine != 0) placed[static_cast<int>(parse.board.list)].push_back(parse.board);
        if (parse.Ok())
            (parse.board.list == BoardTemplateList::LevelUp ? set.levelUp : set.loop).push_back(parse.board);
    }
    CheckPlaces(placed[0], BoardTemplateList::LevelUp, set.faults);
    CheckPlaces(placed[1], BoardTemplateList::Loop, set.faults);
    for (auto* list : {&set.levelUp, &set.loop})
        std::stable_sort(list->begin(), list->end(),
                         [](const BoardTemplate& a, const BoardTemplate& b) { return a.number < b.number; });
    // The loop is what the game plays after the last level, so it cannot be empty.
    if (placed[1].empty())
        set.faults.push_back(
            {"(all templates)", 0, "no 'loop' template: the game has nothing to play after the last level"});
    return set;
}

BoardTemplateSet ReadBoardTemplateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    if (error) return {{}, {}, {{folder.string(), 0, "cannot list the folder: " + error.message()}}, 0};
    // The order in which a directory is listed is unspecified; sorting keeps the order of the
    // faults the same from run to run.
    std::sort(files.begin(), files.end());

    std::vector<BoardTemplateParse> parses;
    for (const auto& file : files) parses.push_back(ReadBoardTemplateFile(file));
    BoardTemplateSet set = CollectBoardTemplates(std::move(parses));
    // Put first, ahead of the missing 'loop' fault that an empty folder also causes.
    if (files.empty())
        set.faults.insert(set.faults.begin(), {folder.string(), 0, "holds no board templates (*.txt)"});
    set.fileCount = static_cast<int>(files.size());
    return set;
}

}  // namespace ly
