/*
 * Answers a line-based protocol by keeping one board and asking CaroCalculator for replies. Handle
 * is the way in: it sends a line either to BoardLine, while a board is being read, or to the
 * command it names. BEGIN, TURN and the DONE that closes a board all end in PlayOwnMove, which
 * records the brain's stone before returning its cell. Rows are flipped only in ParseCell and
 * CellText, so the rest works in board coordinates. START has to come before any command that
 * touches the board.
 */
#include "minigames/fiveinarow/tools/gomoku_brain.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "minigames/fiveinarow/caro_calculator.h"

namespace ly::caro {

namespace {

constexpr int kMinSize = 5, kMaxSize = 100;

std::string Upper(std::string text) {
    // The unsigned char matters: toupper is undefined for a negative char, which a byte above 127
    // can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string Trim(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::optional<int> ParseInt(const std::string& text) {
    std::string t = Trim(text);
    // Nine digits at most, so the largest value, 999999999, fits an int and stoi cannot throw. A
    // sign is not a digit, so "-1" is refused.
    if (t.empty() || t.size() > 9 ||
        !std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoi(t);
}

std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    // An empty part in the middle is kept but one at the end is dropped: "3,,4" gives three parts,
    // "3,4," only two.
    for (std::string part; std::getline(stream, part, by);) parts.push_back(part);
    return parts;
}

}  // namespace

std::optional<Difficult> GomokuBrain::ParseDifficult(const std::string& name) {
    std::string n = Upper(name);
    if (n == "EASY") return Difficult::Easy;
    if (n == "NORMAL") return Difficult::Normal;
    if (n == "HARD") return Difficult::Hard;
    if (n == "INSANE") return Difficult::Insane;
    return std::nullopt;
}

std::vector<std::string> GomokuBrain::Handle(const std::string& rawLine) {
    std::string line = Trim(rawLine);
    // Comes before the command lookup, because inside BOARD a line is a stone or DONE, not a
    // command.
    if (_readingBoard) return BoardLine(line);
    auto space = line.find(' ');
    std::string command = Upper(line.substr(0, space));
    std::string args = space == std::string::npos ? "" : line.substr(space + 1);
    if (command.empty()) return {};
    if (command == "START") return Start(args);
    if (command == "ABOUT")
        return {R"(name="linkyard-gomoku", version="1.0", author="Linkyard", country="-")"};
    if (command == "END") {
        _ended = true;
        return {};
    }
    if (command == "INFO") return {};
    // Size 0 means no START has succeeded yet; the commands below can therefore count on a real
    // board.
    if (_board.Size() == 0) return {"ERROR no board: send START first"};
    if (command == "RESTART") {
        // Keeps the size but not the stones; the seed runs on, so a replayed game may break ties
        // differently.
        _board = CellMap(_board.Size());
        return {"OK"};
    }
    if (command == "BEGIN") return PlayOwnMove();
    if (command == "TURN") return Turn(args);
    if (command == "BOARD") {
        // Gives no answer of its own: the reply comes with DONE, once the listed stones are on the
        // emptied board.
        _board = CellMap(_board.Size());
        _readingBoard = true;
        return {};
    }
    if (command == "TAKEBACK") return Takeback(args);
    return {"UNKNOWN " + command};
}

std::vector<std::string> GomokuBrain::Start(const std::string& args) {
    std::optional<int> size = ParseInt(args);
    // A refused size leaves the board of an earlier START in place.
    if (!size || *size < kMinSize || *size > kMaxSize)
        return {"ERROR unsupported board size, " + std::to_string(kMinSize) + " to " +
                std::to_string(kMaxSize)};
    _board = CellMap(*size);
    return {"OK"};
}

std::optional<Vector2Int> GomokuBrain::ParseCell(const std::string& text) const {
    std::vector<std::string> parts = Split(text, ',');
    // Parts after the second are ignored, which lets BoardLine pass its whole "x,y,field" line.
    if (parts.size() < 2) return std::nullopt;
    std::optional<int> x = ParseInt(parts[0]), row = ParseInt(parts[1]);
    if (!x || !row) return std::nullopt;
    // The wire counts rows from the top, the board from the bottom.
    Vector2Int p{*x, _board.Size() - 1 - *row};
    // Also catches rows too far down: on a board of 20, row 4 becomes y = 15, but row 40 becomes
    // -21.
    if (!_board.IsValid(p)) return std::nullopt;
    return p;
}

// Undoes the flip of ParseCell: on a board of 20, y = 15 is written as row 4.
std::string GomokuBrain::CellText(Vector2Int p) const {
    return std::to_string(p.x) + "," + std::to_string(_board.Size() - 1 - p.y);
}

std::vector<std::string> GomokuBrain::Turn(const std::string& args) {
    std::optional<Vector2Int> p = ParseCell(args);
    if (!p) return {"ERROR bad cell: " + args};
    // Both refusals return before the board changes, so the other side can send a corrected move.
    if (_board[*p]) return {"ERROR cell taken: " + args};
    _board[*p] = CellType::O;
    return PlayOwnMove();
}

std::vector<std::string> GomokuBrain::BoardLine(const std::string& line) {
    if (Upper(line) == "DONE") {
        _readingBoard = false;
        return PlayOwnMove();
    }
    std::vector<std::string> parts = Split(line, ',');
    std::optional<Vector2Int> p = ParseCell(line);
    std::optional<int> field = parts.size() == 3 ? ParseInt(parts[2]) : std::nullopt;
    // A bad line is answered with an error but does not end the reading; the following lines are
    // still taken as stones until DONE.
    if (!p || !field || (*field != 1 && *field != 2 && *field != 3)) return {"ERROR bad board line: " + line};
    // 1 is the brain's own stone, 2 the opponent's (3, a winning-line mark of some rules, counts as its).
    _board[*p] = *field == 1 ? CellType::X : CellType::O;
    return {};
}

std::vector<std::string> GomokuBrain::Takeback(const std::string& args) {
    std::optional<Vector2Int> p = ParseCell(args);
    if (!p) return {"ERROR bad cell: " + args};
    // Clears the cell whichever side's stone is on it; an already empty cell also answers OK.
    _board[*p] = std::nullopt;
    return {"OK"};
}

std::vector<std::string> GomokuBrain::PlayOwnMove() {
    // On an even size the centre is the upper right of the four middle cells: for 20 it is (10,
    // 10), sent as "10,9".
    int n = _board.Size();
    bool empty =
        std::none_of(_board.Cells().begin(), _board.Cells().end(), [](auto c) { return c.has_value(); });
    // The game's computer never opens; on an empty board it would take a corner, so the brain opens
    // in the centre.
    Vector2Int move{n / 2, n / 2};
    if (!empty) {
        // The search starts afresh from the board each time. Stepping the seed gives each search
        // its own, while the same first seed and the same commands repeat the series.
        CaroCalculator calculator(_board, _difficult, _seed++);
        MoveResult result = calculator.GetNextMove(CellType::X);
        // A full board and a failed search are told apart for the answer; in both cases no stone
        // is placed.
        if (dynamic_cast<DrawnMoveStatus*>(result.get())) return {"ERROR the board is full"};
        auto* position = dynamic_cast<PositionMoveStatus*>(result.get());
        if (!position) return {"ERROR the search failed"};
        move = position->Position;
    }
    // Recorded here because the other side does not send this move back; the next TURN must find
    // the cell taken.
    _board[move] = CellType::X;
    return {CellText(move)};
}

}  // namespace ly::caro
