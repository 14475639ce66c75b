#pragma once
// Records and an enum used by the save tests, the fuzz targets and the reference-stream program
// (crosscheck/ReferenceStreams.cs declares the same classes, fields and library).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/save/saved_record.h"

namespace ly::save_test {

enum class Star { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
LY_SAVED_ENUM(Star, "Linkyard.SaveTests.Star")

struct Cell : SavedRecordOf<Cell> {
    static constexpr const char* SavedName = "Linkyard.SaveTests.Cell";
    int x = 0, y = 0, iconIndex = 0;
    static void DeclareFields(FieldList<Cell>& f) {
        f.Add("x", &Cell::x).Add("y", &Cell::y).Add("iconIndex", &Cell::iconIndex);
    }
    static std::shared_ptr<Cell> Make(int x, int y, int icon) {
        auto cell = std::make_shared<Cell>();
        cell->x = x;
        cell->y = y;
        cell->iconIndex = icon;
        return cell;
    }
};

struct Board : SavedRecordOf<Board> {
    static constexpr const char* SavedName = "Linkyard.SaveTests.Board";
    SavedList<std::shared_ptr<Cell>> cells;
    static void DeclareFields(FieldList<Board>& f) { f.Add("cells", &Board::cells); }
};

// Every field kind a record may have.
struct Pet : SavedRecordOf<Pet> {
    static constexpr const char* SavedName = "Linkyard.SaveTests.Pet";
    double AwakeTimeRemain = 0;
    DateTime time;
    TimeSpan length;
    Star star = Star::Common;
    std::string name;
    bool sleeping = false;
    float speed = 0;
    SavedValue extra;
    std::shared_ptr<Pet> friendPet;
    SavedSet<std::string> foods;
    SavedMap<std::string, int> counts;
    static void DeclareFields(FieldList<Pet>& f) {
        f.Add("AwakeTimeRemain", &Pet::AwakeTimeRemain)
            .Add("time", &Pet::time)
            .Add("length", &Pet::length)
            .Add("star", &Pet::star)
            .Add("name", &Pet::name)
            .Add("sleeping", &Pet::sleeping)
            .Add("speed", &Pet::speed)
            .Add("extra", &Pet::extra)
            .Add("friendPet", &Pet::friendPet)
            .Add("foods", &Pet::foods)
            .Add("counts", &Pet::counts);
    }
};

// Declares the records at start-up in every program that includes this header, so that readers
// know them before any test builds one.
inline const bool kTestRecordsDeclared =
    (RecordInfoOf<Cell>(), RecordInfoOf<Board>(), RecordInfoOf<Pet>(), true);

// One value of every value kind (all three date-time kinds), a string, an empty string and null.
using NamedValues = std::vector<std::pair<std::string, SavedValue>>;
inline NamedValues ValueKindSamples() {
    return {
        {"bool", true},
        {"int", -7},
        {"float", 0.75f},
        {"double", 1234.5},
        {"utc", DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc)},
        {"local", DateTime::FromTicks(638505988891234567, DateTimeKind::Local)},
        {"unspecified", DateTime(2024, 5, 6)},
        {"span", TimeSpan::FromTicks(-54300000000)},
        {"enum", SavedCodec<Star>::ToValue(Star::Legendary)},
        {"string", std::string("été")},
        {"empty", std::string()},
        {"null", SavedValue()},
    };
}

}  // namespace ly::save_test
