/*
 * Stores a player's profile, tells subscribers about changes and converts the profile to and from
 * JSON text. Values are stored before the event is raised, so a subscriber reading back sees the
 * new state. FromJson fills the fields directly and raises nothing.
 */
#include "online/client/public_data.h"

#include "platform/json.h"

namespace ly {

void PublicData::SetAvatar(const std::string& id) {
    if (id == _avatarId) return;
    _avatarId = id;
    OnDataChanged.Raise();
}

void PublicData::SetCountry(const std::string& country) {
    if (country == _country) return;
    _country = country;
    OnDataChanged.Raise();
}

void PublicData::SetVip(bool isVip) {
    if (isVip == _isVip) return;
    _isVip = isVip;
    OnDataChanged.Raise();
}

void PublicData::CopyFrom(const PublicData& data) {
    _avatarId = data._avatarId;
    _isVip = data._isVip;
    _country = data._country;
    OnDataChanged.Raise();
}

std::string PublicData::ToJson() const {
    // The ordered type keeps insertion order, while the library's default object would sort the
    // keys and put country before isVip.
    nlohmann::ordered_json json;
    json["avatarId"] = _avatarId;
    json["isVip"] = _isVip;
    json["country"] = _country;
    return json.dump();
}

PublicData PublicData::FromJson(const std::string& text) {
    PublicData data;
    if (text.empty()) return data;
    // With exceptions off, bad text yields a discarded value, which the object check below
    // rejects.
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return data;
    if (auto it = json.find("avatarId"); it != json.end() && it->is_string())
        data._avatarId = it->get<std::string>();
    if (auto it = json.find("isVip"); it != json.end() && it->is_boolean()) data._isVip = it->get<bool>();
    if (auto it = json.find("country"); it != json.end() && it->is_string())
        data._country = it->get<std::string>();
    return data;
}

}  // namespace ly
