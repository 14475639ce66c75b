#pragma once
// A check the save tests share: a store that was written and read back holds every expected entry
// with the same kind, value kinds with the same value, and date-times with the same kind.

#include <gtest/gtest.h>

#include "foundation/save/data_dict.h"
#include "foundation/save/save_test_records.h"

namespace ly::save_test {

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
