/*
 * Feeds small parsed templates, or real files in a temporary folder, to the set functions and
 * compares the outcome as plain lists of fault lines and of board sources. The expected order in
 * these lists counts, so the tests fix the sorting of the boards as well as the order in which
 * faults are reported.
 */
#include "connect/levels/board_template_set.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace ly {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The board is two tiles in one row, an even count, so with a number from 1 up the template has no
// fault of its own and what a test sees comes from its place.
BoardTemplateParse Level(const std::string& source, int number, const char* list = "level") {
    return ParseBoardTemplate(std::string(list) + ": " + std::to_string(number) + "\nboard:\nXX\n", source);
}

std::vector<std::string> FaultLines(const BoardTemplateSet& set) {
    std::vector<std::string> lines;
    for (const TemplateFault& fault : set.faults) lines.push_back(fault.ToString());
    return lines;
}

std::vector<std::string> Sources(const std::vector<BoardTemplate>& boards) {
    std::vector<std::string> sources;
    for (const BoardTemplate& board : boards) sources.push_back(board.source);
    return sources;
}

// Both lists arrive with 2 before 1 and mixed with each other. Level 2 and loop 2 share a number
// but not a list, so they are no duplicates.
TEST(BoardTemplateSetTest, SortsEachListByPlace) {
    std::vector<BoardTemplateParse> parses;
    parses.push_back(Level("b.txt", 2));
    parses.push_back(Level("z.txt", 2, "loop"));
    parses.push_back(Level("c.txt", 1));
    parses.push_back(Level("y.txt", 1, "loop"));
    const BoardTemplateSet set = CollectBoardTemplates(std::move(parses));
    EXPECT_THAT(set.faults, IsEmpty());
    EXPECT_THAT(Sources(set.levelUp), ElementsAre("c.txt", "b.txt"));
    EXPECT_THAT(Sources(set.loop), ElementsAre("y.txt", "z.txt"));
}

// The numbers are 1, 1, 4 and 6, whatever the file names say. The later of two equal places gets
// the fault, and the fault of the whole set comes last.
TEST(BoardTemplateSetTest, ReportsDuplicatesGapsAndAnEmptyLoop) {
    std::vector<BoardTemplateParse> parses;
    parses.push_back(Level("one.txt", 1));
    parses.push_back(Level("again.txt", 1));
    parses.push_back(Level("four.txt", 4));
    parses.push_back(Level("five.txt", 6));
    const BoardTemplateSet set = CollectBoardTemplates(std::move(parses));
    EXPECT_THAT(
        FaultLines(set),
        ElementsAre(
            "again.txt:1: level 1 is also given by one.txt",
            "four.txt:1: level 4 follows a gap: levels 2 to 3 are missing",
            "five.txt:1: level 6 follows a gap: level 5 is missing",
            "(all templates): no 'loop' template: the game has nothing to play after the last level"));
}

TEST(BoardTemplateSetTest, FaultyTemplateKeepsItsPlaceButIsNotPlayed) {
    std::vector<BoardTemplateParse> parses;
    parses.push_back(Level("one.txt", 1));
    parses.push_back(ParseBoardTemplate("level: 2\nboard:\nXXX\n", "odd.txt"));
    parses.push_back(Level("three.txt", 3));
    // Keeps the loop from being empty, which would add a second fault.
    parses.push_back(Level("loop.txt", 1, "loop"));
    const BoardTemplateSet set = CollectBoardTemplates(std::move(parses));
    EXPECT_THAT(FaultLines(set), ElementsAre("odd.txt:2: odd number of tiles (3): tiles are dealt in pairs"));
    EXPECT_THAT(Sources(set.levelUp), ElementsAre("one.txt", "three.txt"));
}

TEST(BoardTemplateSetTest, ReadsOnlyTemplateFilesOfAFolder) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "linkyard_levels_set_test";
    // Files left by a run that stopped early would change the count.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "level_01.txt") << "level: 1\nboard:\nXX\n";
    std::ofstream(folder / "loop_01.txt") << "loop: 1\nboard:\nX\nX\n";
    std::ofstream(folder / "README.md") << "not a template\n";
    const BoardTemplateSet set = ReadBoardTemplateFolder(folder);
    EXPECT_THAT(set.faults, IsEmpty());
    EXPECT_EQ(set.fileCount, 2);
    EXPECT_THAT(Sources(set.loop), ElementsAre("loop_01.txt"));

    // README.md stays, so the folder has a file but no template.
    std::filesystem::remove(folder / "level_01.txt");
    std::filesystem::remove(folder / "loop_01.txt");
    EXPECT_THAT(
        FaultLines(ReadBoardTemplateFolder(folder)),
        ElementsAre(
            folder.string() + ": holds no board templates (*.txt)",
            "(all templates): no 'loop' template: the game has nothing to play after the last level"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ly
