#include "server/security/crypto.h"

#include <gtest/gtest.h>

namespace linkyard::scores {
namespace {

// The digests reuse one context per thread; each call must start from a clean state, whichever
// digest ran before it.
TEST(CryptoTest, DigestsMatchKnownValuesCallAfterCall) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
        EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        EXPECT_EQ(Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    }
}

}  // namespace
}  // namespace linkyard::scores
