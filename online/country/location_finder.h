#pragma once
// Finds the player's country once per login: one GET to the score server's lookup, whose JSON reply
// carries "country"; on any failure, or when the lookup knows no country, the English name of the
// device's region setting.

#include <functional>
#include <string>

#include "platform/engine/asset.h"
#include "platform/web_request.h"

namespace ly {

class LocationFinder : public Asset {
public:
    // Editor-set.
    std::string urlGet;
    int timeOut = 10;                 // seconds; 0: no limit
    IWebClient* webClient = nullptr;  // the shared client when unset

    // Always answers exactly once, unless cancelled with the returned id.
    WebRequestId GetCountry(std::function<void(const std::string&)> result);
    void Cancel(WebRequestId id);
    // The device region's English name (its code when the name is unknown).
    static std::string DeviceRegionName();

private:
    IWebClient* Client() const { return webClient ? webClient : WebClient::Shared(); }
};

}  // namespace ly
