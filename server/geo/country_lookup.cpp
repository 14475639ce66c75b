/*
 * Finds the country of a caller's address in GeoIP databases held in memory. CountryOf first lets
 * IsLocalAddress turn away local and unreadable addresses, then picks the IPv4 or IPv6 database by
 * the address's family. A database that failed to open stays null, and lookups that need it answer
 * with an empty name.
 */
#include "server/geo/country_lookup.h"

#include <GeoIP.h>

#include <boost/asio/ip/address.hpp>

namespace linkyard::scores {
namespace {

GeoIP* Open(const std::string& path) {
    // Without GEOIP_SILENCE the library prints to stderr for a missing file.
    return GeoIP_open(path.c_str(), GEOIP_MEMORY_CACHE | GEOIP_SILENCE);
}

bool IsLocalV4(const boost::asio::ip::address_v4& address) {
    const auto bytes = address.to_bytes();
    return address.is_loopback() || address.is_unspecified() || bytes[0] == 10 ||
           (bytes[0] == 172 && (bytes[1] & 0xF0) == 16) || (bytes[0] == 192 && bytes[1] == 168) ||
           (bytes[0] == 169 && bytes[1] == 254) || (bytes[0] == 100 && (bytes[1] & 0xC0) == 64);
}

}  // namespace

std::string CountryNameOfCode(const std::string& code) {
    const int id = GeoIP_id_by_code(code.c_str());
    // Id 0 is the library's entry for no country.
    return id > 0 && GeoIP_country_name[id] ? GeoIP_country_name[id] : "";
}

CountryLookup::CountryLookup(const std::string& folder)
    : _v4(Open(folder + "/GeoIP.dat")), _v6(Open(folder + "/GeoIPv6.dat")) {}

CountryLookup::~CountryLookup() {
    if (_v4) GeoIP_delete(_v4);
    if (_v6) GeoIP_delete(_v6);
}

bool IsLocalAddress(const std::string& text) {
    boost::system::error_code error;
    auto address = boost::asio::ip::make_address(text, error);
    // Unreadable text counts as local, so CountryOf can parse it again without checking error.
    if (error) return true;
    if (address.is_v4()) return IsLocalV4(address.to_v4());
    const auto v6 = address.to_v6();
    if (v6.is_v4_mapped()) return IsLocalV4(boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, v6));
    const auto bytes = v6.to_bytes();
    // The mask covers fc00::/7: for fd00::5, 0xFD & 0xFE is 0xFC.
    return v6.is_loopback() || v6.is_unspecified() || v6.is_link_local() || v6.is_site_local() ||
           (bytes[0] & 0xFE) == 0xFC;
}

std::string CountryLookup::CountryOf(const std::string& text) const {
    if (IsLocalAddress(text)) return "";
    boost::system::error_code error;
    auto address = boost::asio::ip::make_address(text, error);
    GeoIPLookup details{};
    const char* name = nullptr;
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        auto v4 = boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
        if (_v4) name = GeoIP_country_name_by_addr_gl(_v4, v4.to_string().c_str(), &details);
    } else if (address.is_v4()) {
        if (_v4) name = GeoIP_country_name_by_addr_gl(_v4, text.c_str(), &details);
    } else if (_v6) {
        name = GeoIP_country_name_by_addr_v6_gl(_v6, text.c_str(), &details);
    }
    return name ? name : "";
}

}  // namespace linkyard::scores
