#pragma once
// What the save tests share: the reference streams the other writer made, and a check that a store
// that was written and read back holds every expected entry with the same kind, value kinds with the
// same value, and date-times with the same kind.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "foundation/save/data_dict.h"
#include "foundation/save/save_test_records.h"

namespace ly::save_test {

// A stream from foundation/save/crosscheck/fixtures, read from the source tree the tests run in.
inline std::string Fixture(const std::string& name) {
    std::ifstream in("foundation/save/crosscheck/fixtures/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void ExpectSameValueKinds(const NamedValues& expected, const DataDict& read) {
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(key);
        const SavedValue* found = read.Find(key);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(DescribeValue(*found), DescribeValue(value));
        if (!std::holds_alternative<SavedObjectPtr>(value)) {
            EXPECT_EQ(*found, value);
        }
        if (auto* time = std::get_if<DateTime>(found)) {
            EXPECT_EQ(time->Kind(), std::get<DateTime>(value).Kind());
        }
    }
}

}  // namespace ly::save_test
