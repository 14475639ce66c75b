/*
 * Checks escaping of unreserved, reserved, multi-byte and empty text.
 */
#include "platform/web_request.h"

#include <gtest/gtest.h>

namespace ly {
namespace {

TEST(EscapeUrlTest, KeepsUnreservedAndEncodesEverythingElseAsUtf8Bytes) {
    EXPECT_EQ(EscapeUrl("Az09-_.~"), "Az09-_.~");
    EXPECT_EQ(EscapeUrl("a b&c=d/e?f"), "a%20b%26c%3Dd%2Fe%3Ff");
    // The accented letter takes three bytes in UTF-8, hence three escapes.
    EXPECT_EQ(EscapeUrl("Việt"), "Vi%E1%BB%87t");
    EXPECT_EQ(EscapeUrl(""), "");
}

}  // namespace
}  // namespace ly
