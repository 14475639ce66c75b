#pragma once
// For tests of the online components in a running scene: a headless host whose frames poll a real
// libcurl client, a score server stand-in on loopback, an in-memory store with the hearts on it, and
// the client, country finder and avatars pointed at them.

#include <atomic>
#include <memory>
#include <string>

#include "foundation/saved/fake_data_storage.h"
#include "foundation/saved/money_store_object.h"
#include "online/avatars/avatar_store.h"
#include "online/client/online_test_support.h"
#include "online/country/location_finder.h"
#include "platform/device.h"
#include "platform/engine/log.h"

namespace ly::testing {

class OnlineSceneFixture {
public:
    explicit OnlineSceneFixture(LoopbackListener::Responder responder) : server(std::move(responder)) {
        WebClient::SetShared(std::make_unique<CurlWebClient>());
        DeviceFacts facts;
        facts.deviceUniqueIdentifier = "dev-1";
        facts.region = "VN";
        facts.regionName = "Viet Nam";
        Device::SetFacts(facts);
        manager.urlLogin = server.Url("/login");
        manager.urlUpdateUser = server.Url("/user");
        manager.urlGetTop = server.Url("/top");
        manager.appName = "linkyard";
        manager.timeOut = 2;
        finder.urlGet = server.Url("/country");
        finder.timeOut = 2;
        hearts.sourceData.objTarget = &store;
        hearts.dataKey = "Heart";
        for (const char* id : {"fox", "owl"}) {
            auto& avatar = AssetRegistry::Create<AvatarObject>(id);
            avatar.preUnlock = std::string(id) == "fox";
            avatars.avatars.push_back(&avatar);
        }
        avatars.defaultAvatar = avatars.avatars.front();
        avatars.dataStore.objTarget = &store;
    }

    // A component of type T on a fresh root, wired by `wire` before it wakes.
    template <typename T, typename Wire>
    T* AddLive(Wire wire) {
        auto detached = GameObject::Create("online");
        T* component = detached->template AddComponent<T>();
        wire(*component);
        host.ActiveScene().AddRoot(std::move(detached));
        return component;
    }
    bool StepUntil(const std::function<bool()>& done, double maxSeconds = 5) {
        return StepUntilAnswered(host, done, maxSeconds);
    }

    LoopbackListener server;
    HeadlessHost host;
    FakeDataStorage& store = AssetRegistry::Create<FakeDataStorage>("store");
    MoneyStoreObject& hearts = AssetRegistry::Create<MoneyStoreObject>("hearts");
    LeaderboardManager& manager = AssetRegistry::Create<LeaderboardManager>("LeaderboardManager");
    LocationFinder& finder = AssetRegistry::Create<LocationFinder>("LocationFinder");
    AvatarStore& avatars = AssetRegistry::Create<AvatarStore>("AvatarStore");
    LogCapture log;
};

// A login reply with the player's record holding `score` and `publicData`.
inline std::string LoginReply(double score, const std::string& publicData = "") {
    Json record = {{"userId", "u1"}, {"score", score}, {"displayName", "Ann"}, {"publicData", publicData}};
    return Json{{"accessToken", "tok-1"}, {"leaderboard", record}}.dump();
}

}  // namespace ly::testing
