/*
 * Checks country lookups against the GeoIP databases installed on the machine, and against a
 * folder that has none. Without the installed IPv4 database the first test stops at its assertion.
 */
#include "server/geo/country_lookup.h"

#include <gtest/gtest.h>

namespace linkyard::scores {
namespace {

TEST(CountryLookupTest, LocalAddressesHaveNoCountryAndPublicOnesDo) {
    CountryLookup lookup("/usr/share/GeoIP");
    ASSERT_TRUE(lookup.HasDatabase()) << "geoip-database is installed by install-deps";
    for (const char* local : {"127.0.0.1", "10.1.2.3", "172.20.0.1", "192.168.1.1", "169.254.0.9", "::1",
                              "fe80::1", "fd00::5", "::ffff:192.168.0.1", "not an address"})
        EXPECT_EQ(lookup.CountryOf(local), "") << local;
    // One step past the private range, which ends at 172.31.255.255.
    EXPECT_FALSE(IsLocalAddress("172.32.0.1"));
    // Well-known public resolvers, stable in every edition of the database.
    EXPECT_EQ(lookup.CountryOf("8.8.8.8"), "United States");
    // The mapped form has to give the same answer as the plain IPv4 address.
    EXPECT_EQ(lookup.CountryOf("::ffff:8.8.8.8"), "United States");
    EXPECT_EQ(lookup.CountryOf("2001:4860:4860::8888"), "United States");
}

TEST(CountryLookupTest, AMissingDatabaseAnswersEmpty) {
    CountryLookup lookup("/nonexistent");
    EXPECT_FALSE(lookup.HasDatabase());
    // A public address, so the empty answer comes from the null database and not from the local
    // check.
    EXPECT_EQ(lookup.CountryOf("8.8.8.8"), "");
}

}  // namespace
}  // namespace linkyard::scores
