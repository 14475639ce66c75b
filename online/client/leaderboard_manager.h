#pragma once
// The client of the game's own score server. It logs the device in anonymously (device id and the
// game's name on the server), keeps the access token in memory only, posts the score, changes the
// display name and the free-form data, and fetches score tables. Every request is asynchronous,
// reports through its callbacks on the main loop and can be stopped by its handle, after which
// none of its callbacks run. Nothing here retries; the sync components do.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "online/client/public_data.h"
#include "online/client/score_records.h"
#include "platform/engine/asset.h"
#include "platform/engine/event.h"
#include "platform/json.h"
#include "platform/web_request.h"

namespace ly {

// The running request an operation started; empty when none was sent.
struct LeaderboardRequest {
    WebRequestId id = 0;
    explicit operator bool() const { return id != 0; }
};

class LeaderboardManager : public Asset {
public:
    // Editor-set.
    int timeOut = 10;
    std::string urlLogin;
    std::string urlUpdateUser;
    std::string urlGetTop;
    std::string appName;
    // The client requests go through; the shared one when unset.
    IWebClient* webClient = nullptr;

    const std::string& Token() const { return _token; }
    bool LoggedIn() const { return !_token.empty(); }
    std::string DeviceId() const;

    Event<> OnLoggedIn;
    ScoreRecordData DownloadedUserData;
    PublicData CurrentPublicData;

    using ResultCallback = std::function<void(bool)>;
    LeaderboardRequest Login(ResultCallback result);
    LeaderboardRequest PostScore(int score, ResultCallback result);
    LeaderboardRequest ChangeName(const std::string& newName, ResultCallback result);
    LeaderboardRequest ChangePrivateData(const std::string& newData, ResultCallback result);
    LeaderboardRequest ChangePublicData(const std::string& newData, ResultCallback result);
    LeaderboardRequest PostPublicData(ResultCallback result);
    // The members go into the body in the order given.
    LeaderboardRequest ChangeData(const std::vector<std::pair<std::string, Json>>& members,
                                  ResultCallback result);
    LeaderboardRequest GetTopScore(TopScoreType topScoreType, TimeSpanType timeSpanType, int limit,
                                   std::function<void(const TopScoreData&)> result,
                                   std::function<void()> onFailed);
    // Cancels a running request; its callbacks never run. Harmless for finished or empty handles.
    void Stop(LeaderboardRequest& request);

    // The full score-table URL for these choices.
    std::string TopScoreUrl(TopScoreType topScoreType, TimeSpanType timeSpanType, int limit) const;
    // "Product(version)/platform/model(os)" of the running device.
    static std::string UserAgent();

private:
    IWebClient* Client() const { return webClient ? webClient : WebClient::Shared(); }
    LeaderboardRequest Send(WebRequest request, std::function<void(const WebResponse&)> done);
    LeaderboardRequest SendPost(const std::string& url, const std::string& body,
                                std::function<void(const std::string&)> onReply,
                                std::function<void()> onFailed);
    std::string _token;
};

}  // namespace ly
