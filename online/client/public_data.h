#pragma once
// The player's public profile as other players see it in score tables: avatar, VIP mark and
// country. It travels as a JSON text inside the player's record.

#include <string>

#include "platform/engine/event.h"

namespace ly {

class PublicData {
public:
    PublicData() = default;
    // Copies are values: the subscribers stay with the original.
    PublicData(const PublicData& other)
        : _avatarId(other._avatarId), _isVip(other._isVip), _country(other._country) {}
    PublicData& operator=(const PublicData& other) {
        _avatarId = other._avatarId;
        _isVip = other._isVip;
        _country = other._country;
        return *this;
    }

    const std::string& AvatarId() const { return _avatarId; }
    bool IsVip() const { return _isVip; }
    const std::string& Country() const { return _country; }

    // Each raises OnDataChanged only when the value really changes.
    void SetAvatar(const std::string& id);
    void SetCountry(const std::string& country);
    void SetVip(bool isVip);
    // Takes all three values and always raises OnDataChanged.
    void CopyFrom(const PublicData& data);

    // {"avatarId":…,"isVip":…,"country":…} in that order.
    std::string ToJson() const;
    // Empty text gives the defaults; else each member present is taken. Text that is not a JSON
    // object gives the defaults too.
    static PublicData FromJson(const std::string& json);

    Event<> OnDataChanged;

private:
    std::string _avatarId;
    bool _isVip = false;
    std::string _country;
};

}  // namespace ly
