/*
 * Gathers facts about a Linux machine from system files, uname and environment variables. Each
 * source is optional: a helper that finds nothing returns an empty string, or the bare code for a
 * region name, and DetectDesktopFacts then leaves the matching field at its default or falls back
 * to less detail.
 */
#include "platform/desktop/desktop_device.h"

#include <openssl/evp.h>
#include <sys/utsname.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/json.h"

namespace ly {
namespace {

// A file that cannot be opened gives an empty string, the same as an empty first line.
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr)) return {};
    std::string hex;
    // Two hex digits and the terminating zero; the 32 bytes of a SHA-256 digest become 64
    // characters.
    char byte[3];
    for (unsigned i = 0; i < size; ++i) {
        std::snprintf(byte, sizeof byte, "%02x", digest[i]);
        hex += byte;
    }
    return hex;
}

std::string PrettyOsName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
        // 12 is the length of PRETTY_NAME= itself. The value is usually quoted, so "Linux" with
        // its quotes, 7 characters, is cut to the 5 between them.
        std::string value = line.substr(12);
        if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

// The locale messages are shown in: LC_ALL, then LC_MESSAGES, then LANG.
std::string Locale() {
    // A variable that is set but empty counts as unset, and the search moves on to the next.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return v;
    return {};
}

// The English name of an ISO 3166-1 code from Debian's iso-codes table; the code itself without it.
std::string RegionName(const std::string& code) {
    std::ifstream in("/usr/share/iso-codes/json/iso_3166-1.json");
    // With exceptions off, a missing or broken table parses to a discarded value, which is not an
    // object, so the code is returned unchanged.
    Json table = Json::parse(in, nullptr, false);
    if (table.is_object() && table.contains("3166-1") && table["3166-1"].is_array())
        for (const Json& entry : table["3166-1"])
            if (entry.value("alpha_2", "") == code) return entry.value("name", code);
    return code;
}

}  // namespace

DeviceFacts DetectDesktopFacts() {
    DeviceFacts facts;
    facts.platformName = "LinuxDesktop";
    std::string machineId = FirstLine("/etc/machine-id");
    // The second path is tried only if the first gives nothing. With neither, the identifier keeps
    // its default instead of becoming a digest of the salt alone, which would be the same on all
    // such machines.
    if (machineId.empty()) machineId = FirstLine("/var/lib/dbus/machine-id");
    // Salted so the id cannot be matched with other programs' use of the same machine id.
    if (!machineId.empty()) facts.deviceUniqueIdentifier = Sha256Hex("linkyard:" + machineId);
    utsname uts{};
    if (uname(&uts) == 0) {
        std::string pretty = PrettyOsName();
        // Reads as system name, release, then the distribution's name in brackets, which are left
        // out when that name is unknown.
        facts.operatingSystem =
            std::string(uts.sysname) + " " + uts.release + (pretty.empty() ? "" : " (" + pretty + ")");
        facts.deviceModel = std::string("Desktop ") + uts.machine;
    }
    std::string code, region;
    Device::ParseLocale(Locale(), code, region);
    // Without a language code the four language and region fields keep their defaults together.
    if (!code.empty()) {
        facts.languageCode = code;
        facts.systemLanguage = Device::LanguageName(code);
        facts.region = region;
        facts.regionName = RegionName(region);
    }
#ifdef LINKYARD_VERSION
    facts.appVersion = LINKYARD_VERSION;
#endif
    return facts;
}

}  // namespace ly
