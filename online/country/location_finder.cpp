/*
 * Asks a lookup URL for the player's country and falls back to the device's region. Failures of
 * the request and replies that are not objects share one logging path, while an object without a
 * usable country falls back silently.
 */
#include "online/country/location_finder.h"

#include "platform/device.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/json.h"

namespace ly {

std::string LocationFinder::DeviceRegionName() {
    const DeviceFacts& facts = Device::Facts();
    return facts.regionName.empty() ? facts.region : facts.regionName;
}

WebRequestId LocationFinder::GetCountry(std::function<void(const std::string&)> result) {
    // The URL and callback are captured by value and the finder itself is not, so a late reply
    // does not depend on this object.
    auto fallback = [url = urlGet, result](const WebResponse& response) {
        Log::Error("Error When Get: " + url + "\nError:" + response.error + "\nBody:" + response.text);
        result(DeviceRegionName());
    };
    IWebClient* client = Client();
    if (!client) {
        // Posted rather than called, so the answer does not arrive before GetCountry has returned.
        MainThread::Post([fallback] { fallback(WebResponse{0, "No web client", {}}); });
        return 0;
    }
    auto request = WebRequest::Get(urlGet);
    request.timeoutSeconds = timeOut;
    return client->Send(std::move(request), [result, fallback](const WebResponse& response) {
        // A failed request leaves a null value here, so it takes the same branch as unreadable
        // text.
        Json reply = response.Succeeded() ? Json::parse(response.text, nullptr, false) : Json();
        if (!reply.is_object()) {
            // A reply that is no JSON object is as good as no reply.
            WebResponse failed = response;
            if (failed.error.empty()) failed.error = "Reply is not a JSON object";
            fallback(failed);
            return;
        }
        // The lookup knows no country for loopback and private addresses: the device's region then.
        auto it = reply.find("country");
        std::string country = it != reply.end() && it->is_string() ? it->get<std::string>() : std::string();
        result(country.empty() ? DeviceRegionName() : country);
    });
}

void LocationFinder::Cancel(WebRequestId id) {
    if (id && Client()) Client()->Cancel(id);
}

}  // namespace ly
