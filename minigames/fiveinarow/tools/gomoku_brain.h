#pragma once
// The opponent as a brain for five-in-a-row engine tournaments: the line protocol that tournament
// managers speak on standard input and output. Coordinates on the wire are "x,y" from the top-left
// corner; the brain's own stones are X to the opponent, the other side's are O.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "minigames/fiveinarow/caro_types.h"

namespace ly::caro {

class GomokuBrain {
public:
    GomokuBrain(Difficult difficult, std::uint32_t seed) : _difficult(difficult), _seed(seed) {}

    // Takes one input line; returns the lines to answer (none for INFO and inside BOARD).
    std::vector<std::string> Handle(const std::string& line);
    // END was received: the caller stops reading.
    bool Ended() const { return _ended; }

    static std::optional<Difficult> ParseDifficult(const std::string& name);

private:
    std::vector<std::string> Start(const std::string& args);
    std::vector<std::string> Turn(const std::string& args);
    std::vector<std::string> BoardLine(const std::string& line);
    std::vector<std::string> Takeback(const std::string& args);
    std::vector<std::string> PlayOwnMove();
    std::optional<Vector2Int> ParseCell(const std::string& text) const;
    std::string CellText(Vector2Int p) const;

    Difficult _difficult;
    std::uint32_t _seed;
    CellMap _board;
    bool _readingBoard = false;
    bool _ended = false;
};

}  // namespace ly::caro
