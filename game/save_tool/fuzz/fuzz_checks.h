#pragma once
// What both reader fuzz targets hold true of a store that was read: written again, it reads back
// with the same keys and value kinds. A broken promise aborts, which the fuzzer reports.

#include <cstdlib>
#include <string>

#include "connect/board/board_data.h"
#include "foundation/save/data_dict.h"

namespace ly::fuzz {

inline void ExpectSameEntries(const DataDict& read, const DataDict& again) {
    if (read.Count() != again.Count()) std::abort();
    for (const auto& [key, value] : read.Items()) {
        const SavedValue* other = again.Find(key);
        if (!other || DescribeValue(*other) != DescribeValue(value)) std::abort();
        // Value kinds compare by value (floats bit for bit); objects were checked by kind above.
        SavedValueOrder less;
        if (!std::holds_alternative<SavedObjectPtr>(value) && (less(value, *other) || less(*other, value)))
            std::abort();
    }
}

// What the game does with its own records once a store is read: a typed read of the board in play
// and a walk of its tiles, as the board does before it trusts them.
inline void ReadAsTheGame(DataDict& store) {
    try {
        auto board = store.GetData<std::shared_ptr<BoardData>>("CurrentData", nullptr);
        if (!board || !board->cells) return;
        int tiles = 0;
        for (const auto& cell : board->cells) tiles += cell ? 1 : 0;
        if (tiles < 0) std::abort();
    } catch (const SavedTypeError&) {
    }
}

}  // namespace ly::fuzz
