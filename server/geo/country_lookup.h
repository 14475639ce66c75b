#pragma once

#include <string>

struct GeoIPTag;

namespace linkyard::scores {

// English country names for caller addresses, from the GeoIP country databases on this machine.
// Loopback, private and link-local addresses have no country; neither has any address when the
// databases are missing.
class CountryLookup {
public:
    // Folder holding GeoIP.dat and GeoIPv6.dat.
    explicit CountryLookup(const std::string& folder);
    ~CountryLookup();
    CountryLookup(const CountryLookup&) = delete;
    CountryLookup& operator=(const CountryLookup&) = delete;

    std::string CountryOf(const std::string& address) const;
    bool HasDatabase() const { return _v4 != nullptr; }

private:
    ::GeoIPTag* _v4 = nullptr;
    ::GeoIPTag* _v6 = nullptr;
};

// The English name the lookup gives the country of a two-letter code; empty for an unknown code.
std::string CountryNameOfCode(const std::string& code);

// True for addresses that never reach us across the public internet.
bool IsLocalAddress(const std::string& address);

}  // namespace linkyard::scores
