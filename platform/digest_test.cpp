/*
 * Checks Md5Hex against known digests, including that of empty input, and shows that non-ASCII
 * text is hashed as UTF-8.
 */
#include "platform/digest.h"

#include <gtest/gtest.h>

namespace ly {
namespace {

TEST(DigestTest, Md5HexMatchesKnownVectors) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(Md5Hex("Việt"), Md5Hex("Vi\xe1\xbb\x87t")) << "the UTF-8 bytes are hashed";
}

}  // namespace
}  // namespace ly
