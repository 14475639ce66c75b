#pragma once
// A board template as the level files describe it: which list it belongs to, its place there, and
// the squares that hold a tile. The parser reports every fault it finds, each with file and line, so
// a level designer sees all that is wrong with a template at once.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ly {

// The first levels are played once in order; the loop templates repeat after them.
enum class BoardTemplateList { LevelUp, Loop };

// A square of the template grid: x to the right, y upward, (0, 0) the bottom-left square of the
// grid's box.
struct TemplateSquare {
    int x = 0;
    int y = 0;
    friend bool operator==(const TemplateSquare&, const TemplateSquare&) = default;
};

struct BoardTemplate {
    std::string source;  // file name, for messages
    BoardTemplateList list = BoardTemplateList::LevelUp;
    int number = 0;      // 1-based place in its list
    int numberLine = 0;  // line of the field that gave the place
    int width = 0;
    int height = 0;
    std::vector<TemplateSquare> tiles;  // in reading order: top row first, left to right
};

struct TemplateFault {
    std::string source;
    int line = 0;  // 0 when the fault concerns the file or the set as a whole
    std::string message;

    std::string ToString() const;  // "source:line: message"
};

struct BoardTemplateParse {
    BoardTemplate board;  // as far as it could be read; usable only when Ok()
    std::vector<TemplateFault> faults;

    bool Ok() const { return faults.empty(); }
};

// Larger boards would make the tiles too small to tap on a phone screen.
inline constexpr int kMaxBoardColumns = 12;
inline constexpr int kMaxBoardRows = 12;

BoardTemplateParse ParseBoardTemplate(std::string_view text, const std::string& source);
BoardTemplateParse ReadBoardTemplateFile(const std::filesystem::path& path);

}  // namespace ly
