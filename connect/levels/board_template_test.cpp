/*
 * Parses template texts written inline and checks either the board that results or the faults with
 * their file and line. Texts with exactly one mistake form a table that one parameterised test
 * runs through; separate tests cover sound boards, several mistakes in one text and a file that
 * cannot be read.
 */
#include "connect/levels/board_template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ly {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Serves the matchers and also the failure messages, where it shows which faults a text has that
// should have none.
std::vector<std::string> FaultLines(const BoardTemplateParse& parse) {
    std::vector<std::string> lines;
    for (const TemplateFault& fault : parse.faults) lines.push_back(fault.ToString());
    return lines;
}

TEST(BoardTemplateTest, ReadsPlaceAndTilesWithYUpward) {
    const BoardTemplateParse parse = ParseBoardTemplate(
        "# a small ring\r\n"
        "loop: 4\r\n"
        "\r\n"
        "board:\r\n"
        "XXX\r\n"
        "# comments may sit between rows\r\n"
        "X.X\r\n"
        "XXX\r\n"
        "\r\n",
        "ring.txt");
    // Stops here on a fault, since the checks below would only add noise.
    ASSERT_TRUE(parse.Ok()) << ::testing::PrintToString(FaultLines(parse));
    const BoardTemplate& board = parse.board;
    EXPECT_EQ(board.source, "ring.txt");
    EXPECT_EQ(board.list, BoardTemplateList::Loop);
    EXPECT_EQ(board.number, 4);
    EXPECT_EQ(board.numberLine, 2);
    EXPECT_EQ(board.width, 3);
    EXPECT_EQ(board.height, 3);
    // Tiles come in reading order, top row first, while y counts from the bottom: the first of
    // three rows has y 2. The hole at (1, 1) gets no entry, which leaves 8 tiles.
    EXPECT_THAT(board.tiles, ElementsAre(TemplateSquare{0, 2}, TemplateSquare{1, 2}, TemplateSquare{2, 2},
                                         TemplateSquare{0, 1}, TemplateSquare{2, 1}, TemplateSquare{0, 0},
                                         TemplateSquare{1, 0}, TemplateSquare{2, 0}));
}

// The limits are inclusive: a board of 12 by 12 passes, and its 144 tiles are an even count. The
// cases TooWide and TooHigh below go past the same limits.
TEST(BoardTemplateTest, EvenFullBoardOfTheLargestSizeIsFine) {
    std::string text = "level: 30\nboard:\n";
    for (int row = 0; row < kMaxBoardRows; ++row) text += std::string(kMaxBoardColumns, 'X') + "\n";
    const BoardTemplateParse parse = ParseBoardTemplate(text, "big.txt");
    EXPECT_TRUE(parse.Ok()) << ::testing::PrintToString(FaultLines(parse));
    EXPECT_EQ(parse.board.tiles.size(), static_cast<size_t>(kMaxBoardColumns * kMaxBoardRows));
}

// One row of the table. The name becomes part of the test's name, so it has to be unique and made
// of letters and digits only.
struct FaultCase {
    const char* name;
    const char* text;
    const char* expected;  // the one fault the text has, as ToString() shows it, up to its message's end
};

class BoardTemplateFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(BoardTemplateFaultTest, ReportsTheFaultWithFileAndLine) {
    const BoardTemplateParse parse = ParseBoardTemplate(GetParam().text, "t.txt");
    EXPECT_FALSE(parse.Ok());
    // Exactly one fault is asked for, so a mistake that sets off a second report fails too. Being
    // an ASSERT, it also guards the access to faults[0] below.
    ASSERT_EQ(parse.faults.size(), 1u) << ::testing::PrintToString(FaultLines(parse));
    EXPECT_THAT(parse.faults[0].ToString(), HasSubstr(GetParam().expected));
}

// Each text is balanced so that its mistake stays the only one. In UnknownCharacter the rows hold
// 3, 2 and 3 tiles, 8 in all, so the bad square does not also make the count odd; RaggedRow has 4
// + 2 + 4 = 10. Faults of the whole grid, such as an odd count, point at the 'board:' line, while
// a missing field or grid has no line to name. A new case needs the same care.
INSTANTIATE_TEST_SUITE_P(
    Faults, BoardTemplateFaultTest,
    ::testing::Values(
        FaultCase{"OddTileCount", "level: 1\nboard:\nXXX\nXXX\nXXX\n", "t.txt:2: odd number of tiles (9)"},
        FaultCase{"RaggedRow", "level: 1\nboard:\nXXXX\nXX\nXXXX\n",
                  "t.txt:4: row is 2 squares wide, the first row is 4"},
        FaultCase{"UnknownCharacter", "level: 1\nboard:\nXXX\nXOX\nXXX\n",
                  "t.txt:4: unknown character 'O' in column 2"},
        FaultCase{"TrailingSpace", "level: 1\nboard:\nXXX\nXX \nXXX\n",
                  "t.txt:4: unknown character a space in column 3"},
        FaultCase{"OnlyHoles", "level: 1\nboard:\n...\n...\n", "t.txt:2: the board has no tiles"},
        FaultCase{"NoRows", "level: 1\nboard:\n\n# nothing\n", "t.txt:2: the board has no rows"},
        FaultCase{"NoBoardLine", "level: 1\n", "t.txt: no 'board:' line, so no grid"},
        FaultCase{"NotAField", "level: 1\nsize 4x4\nboard:\nXX\n",
                  "t.txt:2: expected 'field: value' or 'board:', got 'size 4x4'"},
        FaultCase{"NoPlace", "board:\nXX\n", "t.txt: no 'level' or 'loop' field"},
        FaultCase{"PlaceNotANumber", "level: 2b\nboard:\nXX\n",
                  "t.txt:1: 'level' must be a whole number from 1 to 9999, got '2b'"},
        FaultCase{"PlaceZero", "loop: 0\nboard:\nXX\n", "t.txt:1: 'loop' must be a whole number"},
        FaultCase{"PlaceTwice", "level: 1\nlevel: 2\nboard:\nXX\n", "t.txt:2: 'level' is given twice"},
        FaultCase{"BothLists", "level: 1\nloop: 1\nboard:\nXX\n",
                  "t.txt:2: both 'level' and 'loop' are given"},
        FaultCase{"UnknownField", "level: 1\nbackground: 3\nboard:\nXX\n",
                  "t.txt:2: unknown field 'background'"},
        FaultCase{"TextAfterBoard", "level: 1\nboard: XX\nXX\n",
                  "t.txt:2: the grid starts on the line after 'board:'"},
        FaultCase{"BlankLineInGrid", "level: 1\nboard:\nXX\n\nXX\n", "t.txt:4: blank line inside the board"},
        FaultCase{"HoleRowOnTop", "level: 1\nboard:\n...\nXXX\nXXX\n",
                  "t.txt:3: the top row holds only holes"},
        FaultCase{"HoleRowAtBottom", "level: 1\nboard:\nXX\nXX\n..\n",
                  "t.txt:5: the bottom row holds only holes"},
        FaultCase{"HoleColumnLeft", "level: 1\nboard:\n.XX\n.XX\n",
                  "t.txt:3: the left column holds only holes"},
        FaultCase{"HoleColumnRight", "level: 1\nboard:\nXX.\nXX.\n",
                  "t.txt:3: the right column holds only holes"},
        FaultCase{"TooWide", "level: 1\nboard:\nXXXXXXXXXXXXXX\n",
                  "t.txt:3: the board is 14 squares wide; at most 12"},
        FaultCase{"TooHigh", "level: 1\nboard:\nXX\nXX\nXX\nXX\nXX\nXX\nXX\nXX\nXX\nXX\nXX\nXX\nXX\nXX\n",
                  "t.txt:3: the board is 14 rows high; at most 12"}),
    [](const ::testing::TestParamInfo<FaultCase>& test) { return std::string(test.param.name); });

TEST(BoardTemplateTest, ReportsEveryFaultOfOneTemplate) {
    const BoardTemplateParse parse = ParseBoardTemplate("colour: red\nboard:\nXXX\nQXX.\n", "many.txt");
    EXPECT_THAT(FaultLines(parse), ElementsAre(HasSubstr("many.txt:1: unknown field 'colour'"),
                                               HasSubstr("many.txt: no 'level' or 'loop'"),
                                               HasSubstr("many.txt:4: row is 4 squares wide"),
                                               HasSubstr("many.txt:4: unknown character 'Q' in column 1"),
                                               HasSubstr("many.txt:2: odd number of tiles (5)")));
}

// Failing to read gives a fault in the same form as a parsing mistake, with the bare file name and
// neither folder nor line number.
TEST(BoardTemplateTest, MissingFileIsAFault) {
    const BoardTemplateParse parse = ReadBoardTemplateFile("no/such/folder/level_99.txt");
    EXPECT_THAT(FaultLines(parse), ElementsAre("level_99.txt: cannot be read"));
}

}  // namespace
}  // namespace ly
