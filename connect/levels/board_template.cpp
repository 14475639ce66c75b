/*
 * Turns the text of a level file into a BoardTemplate together with its faults.
 * ReadBoardTemplateFile loads the bytes and ParseBoardTemplate runs a one-use TemplateParser over
 * them: ReadLines sends lines to the header reader and, once 'board:' is met, to the grid reader,
 * which stores the rows; CheckPlace and CheckGrid then judge what was gathered. These checks need
 * the whole text read first, since a missing field or the final height is known only at the end.
 * Faults are collected, not thrown, and parsing continues past them.
 */
#include "connect/levels/board_template.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace ly {
namespace {

constexpr char kTile = 'X';
constexpr char kHole = '.';
constexpr int kMaxNumber = 9999;

// Returns a shorter view of the same characters, without copying; other blanks, such as a stray
// '\r', stay.
std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string DescribeCharacter(char c) {
    if (c == ' ') return "a space";
    if (c == '\t') return "a tab";
    const auto byte = static_cast<unsigned char>(c);
    // Control and non-ASCII bytes are shown by number because they may not print: the first byte
    // of a UTF-8 e-acute reads "the byte 0xc3". The unsigned cast keeps such bytes from turning
    // negative.
    if (byte < 0x20 || byte >= 0x7f) {
        std::ostringstream out;
        out << "the byte 0x" << std::hex << static_cast<int>(byte);
        return out.str();
    }
    return std::string("'") + c + "'";
}

// The text points into the string given to Parse, so a row must not outlive it.
struct GridRow {
    int line = 0;
    std::string_view text;
};

// Reads one template text; every check appends to _faults and parsing goes on where it can.
class TemplateParser {
public:
    explicit TemplateParser(const std::string& source) : _source(source) { _board.source = source; }

    BoardTemplateParse Parse(std::string_view text) {
        ReadLines(text);
        CheckPlace();
        CheckGrid();
        // The board and the faults are moved out, so a parser serves one Parse only.
        return {std::move(_board), std::move(_faults)};
    }

private:
    void Fault(int line, std::string message) { _faults.push_back({_source, line, std::move(message)}); }

    void ReadLines(std::string_view text) {
        int line = 0;
        while (!text.empty()) {
            ++line;
            const auto end = text.find('\n');
            // A last line without '\n' gives npos, and substr then takes the rest. A final '\n'
            // adds no empty line after it.
            std::string_view row = text.substr(0, end);
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            // Drops the '\r' of a Windows line ending, which would otherwise count as a square.
            if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
            if (_boardLine == 0)
                ReadHeaderLine(line, row);
            else
                ReadGridLine(line, row);
        }
    }

    void ReadHeaderLine(int line, std::string_view row) {
        const std::string_view trimmed = TrimSpaces(row);
        if (trimmed.empty() || trimmed.front() == '#') return;
        const auto colon = trimmed.find(':');
        if (colon == std::string_view::npos) {
            Fault(line, "expected 'field: value' or 'board:', got '" + std::string(trimmed) + "'");
            return;
        }
        const std::string key(TrimSpaces(trimmed.substr(0, colon)));
        const std::string_view value = TrimSpaces(trimmed.substr(colon + 1));
        if (key == "board") {
            // Set even when text follows the colon, so the grid is still read and checked.
            _boardLine = line;
            if (!value.empty())
                Fault(line, "the grid starts on the line after 'board:'; nothing may follow it");
        } else if (key == "level" || key == "loop") {
            ReadPlace(line, key, value);
        } else {
            Fault(line, "unknown field '" + key + "'; a template has 'level' or 'loop', then 'board:'");
        }
    }

    void ReadPlace(int line, const std::string& key, std::string_view value) {
        if (!_placeKey.empty()) {
            Fault(line, key == _placeKey
                            ? "'" + key + "' is given twice"
                            : "both 'level' and 'loop' are given; a template belongs to one list");
            return;
        }
        // Noted before the value is checked: a bad number then gives one fault, without CheckPlace
        // also claiming that the field is missing.
        _placeKey = key;
        int number = 0;
        // from_chars stops at the first character that does not fit, so "12a" parses as 12 but
        // leaves end short of the value's end. An empty value, or one too large for int, sets
        // error.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc() || end != value.data() + value.size() || number < 1 || number > kMaxNumber) {
            Fault(line, "'" + key + "' must be a whole number from 1 to " + std::to_string(kMaxNumber) +
                            ", got '" + std::string(value) + "'");
            return;
        }
        _board.list = key == "level" ? BoardTemplateList::LevelUp : BoardTemplateList::Loop;
        _board.number = number;
        // Stays 0 when the place could not be read; CollectBoardTemplates uses that to leave the
        // template out of its place checks.
        _board.numberLine = line;
    }

    void ReadGridLine(int line, std::string_view row) {
        if (!row.empty() && row.front() == '#') return;
        if (TrimSpaces(row).empty()) {
            if (_blankLine == 0) _blankLine = line;
            return;
        }
        if (_blankLine != 0) {
            Fault(_blankLine, "blank line inside the board; a grid's rows follow each other");
            _blankLine = -1;  // said once is enough
        }
        // Stored untrimmed: a space at either end counts in the width and is reported as an
        // unknown character.
        _rows.push_back({line, row});
    }

    void CheckPlace() {
        if (_placeKey.empty()) Fault(0, "no 'level' or 'loop' field: the template has no place in the game");
    }

    void CheckGrid() {
        if (_boardLine == 0) {
            Fault(0, "no 'board:' line, so no grid");
            return;
        }
        if (_rows.empty()) {
            Fault(_boardLine, "the board has no rows");
            return;
        }
        const int width = static_cast<int>(_rows.front().text.size());
        const int height = static_cast<int>(_rows.size());
        bool rectangular = true;
        for (int r = 0; r < height; ++r) {
            const GridRow& row = _rows[r];
            if (static_cast<int>(row.text.size()) != width) {
                rectangular = false;
                Fault(row.line, "row is " + std::to_string(row.text.size()) +
                                    " squares wide, the first row is " + std::to_string(width));
            }
            // The text runs from the top down but y runs up: of 4 rows, the first gets y = 3 and
            // the last y = 0. A row of the wrong width is read too, so its bad characters are
            // reported in the same pass.
            ReadSquares(row, height - 1 - r);
        }
        if (width > kMaxBoardColumns)
            Fault(_rows.front().line, "the board is " + std::to_string(width) + " squares wide; at most " +
                                          std::to_string(kMaxBoardColumns) + " fit the screen");
        if (height > kMaxBoardRows)
            Fault(_rows.front().line, "the board is " + std::to_string(height) + " rows high; at most " +
                                          std::to_string(kMaxBoardRows) + " fit the screen");
        _board.width = width;
        _board.height = height;
        const int count = static_cast<int>(_board.tiles.size());
        if (count == 0) {
            Fault(_boardLine, "the board has no tiles");
        } else if (count % 2 != 0) {
            Fault(_boardLine,
                  "odd number of tiles (" + std::to_string(count) + "): tiles are dealt in pairs");
        }
        // Edges make sense only with a common width, and a board without tiles would get four more
        // faults for one cause.
        if (rectangular && count > 0) CheckEdges();
    }

    // Reports only the first unknown character of a row: the rest are most likely the same mistake.
    void ReadSquares(const GridRow& row, int y) {
        bool reported = false;
        for (int x = 0; x < static_cast<int>(row.text.size()); ++x) {
            const char c = row.text[x];
            if (c == kTile) {
                _board.tiles.push_back({x, y});
            } else if (c != kHole && !reported) {
                reported = true;
                Fault(row.line, "unknown character " + DescribeCharacter(c) + " in column " +
                                    std::to_string(x + 1) + "; a row holds X for a tile and . for a hole");
            }
        }
    }

    // A row or column of holes on the edge shifts the board off the centre of its camera.
    void CheckEdges() {
        // Each flag tells whether some tile touches that edge. For the two rows ".X" and ".X" only
        // left stays false.
        bool top = false, bottom = false, left = false, right = false;
        for (const TemplateSquare& tile : _board.tiles) {
            top |= tile.y == _board.height - 1;
            bottom |= tile.y == 0;
            left |= tile.x == 0;
            right |= tile.x == _board.width - 1;
        }
        if (!top) Fault(_rows.front().line, "the top row holds only holes; remove it");
        if (!bottom) Fault(_rows.back().line, "the bottom row holds only holes; remove it");
        if (!left) Fault(_rows.front().line, "the left column holds only holes; remove it");
        if (!right) Fault(_rows.front().line, "the right column holds only holes; remove it");
    }

    const std::string& _source;
    BoardTemplate _board;
    std::vector<TemplateFault> _faults;
    std::vector<GridRow> _rows;
    int _boardLine = 0;
    int _blankLine = 0;
    std::string _placeKey;  // 'level' or 'loop' once either is seen
};

}  // namespace

std::string TemplateFault::ToString() const {
    std::string text = source;
    if (line > 0) text += ":" + std::to_string(line);
    return text + ": " + message;
}

BoardTemplateParse ParseBoardTemplate(std::string_view text, const std::string& source) {
    return TemplateParser(source).Parse(text);
}

BoardTemplateParse ReadBoardTemplateFile(const std::filesystem::path& path) {
    const std::string source = path.filename().string();
    // Binary mode leaves the line endings as they are in the file, whatever the platform;
    // ReadLines deals with them.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        BoardTemplateParse unread;
        unread.board.source = source;
        unread.faults.push_back({source, 0, "cannot be read"});
        return unread;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseBoardTemplate(text.str(), source);
}

}  // namespace ly
