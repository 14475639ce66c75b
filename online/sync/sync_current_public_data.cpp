#include "online/sync/sync_current_public_data.h"

#include <memory>
#include <optional>

namespace ly {

void SyncCurrentPublicData::OnEnable() {
    _loggedInSubscription = leaderboardManager->OnLoggedIn.Listen([this] { OnLoggedIn(); });
}

void SyncCurrentPublicData::OnDisable() {
    _loggedInSubscription.Reset();
    _changeSubscriptions.clear();
    for (WebRequestId id : _countryLookups) locationFinder->Cancel(id);
    _countryLookups.clear();
}

void SyncCurrentPublicData::OnLoggedIn() {
    PublicData& current = leaderboardManager->CurrentPublicData;
    current.CopyFrom(PublicData::FromJson(leaderboardManager->DownloadedUserData.publicData));
    StartRoutine(IeAutoPostData(&current));
    UpdateCurrentData();
}

void SyncCurrentPublicData::UpdateCurrentData() {
    // Every player carries the VIP mark.
    if (leaderboardManager->LoggedIn()) leaderboardManager->CurrentPublicData.SetVip(true);
}

Routine SyncCurrentPublicData::IeAutoPostData(PublicData* data) {
    auto changed = std::make_shared<bool>(false);
    _changeSubscriptions.push_back(data->OnDataChanged.Listen([changed] { *changed = true; }));
    _countryLookups.push_back(
        locationFinder->GetCountry([data](const std::string& country) { data->SetCountry(country); }));
    data->SetAvatar(avatarStore->CurrentAvatarId());
    while (true) {
        co_await Seconds(kPostInterval);
        if (!*changed) continue;
        *changed = false;
        // The answer may come after this routine stopped, so the callback shares it; the wait reads
        // it through a plain pointer (awaited lambdas keep to trivial captures).
        auto posted = std::make_shared<std::optional<bool>>();
        leaderboardManager->PostPublicData([posted](bool ok) { *posted = ok; });
        const std::optional<bool>* answer = posted.get();
        co_await Until([answer] { return answer->has_value(); });
        if (!**posted) *changed = true;
    }
}

}  // namespace ly
