/*
 * Talks to the score server: it builds JSON posts and table queries, sends them through one shared
 * path and turns the answers into callbacks. Login comes first, as it stores the token that later
 * requests carry and sign with. The setters for score, name and data all go through ChangeData,
 * then SendPost, then Send, while GetTopScore goes to Send directly. Transport failures and
 * unusable replies both end in the caller's failure result, so callers needn't tell them apart.
 */
#include "online/client/leaderboard_manager.h"

#include <cctype>

#include "platform/device.h"
#include "platform/digest.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"

namespace ly {

std::string LeaderboardManager::DeviceId() const { return Device::Facts().deviceUniqueIdentifier; }

std::string LeaderboardManager::UserAgent() {
    const DeviceFacts& d = Device::Facts();
    return d.productName + "(" + d.appVersion + ")" + "/" + d.platformName + "/" + d.deviceModel + "(" +
           d.operatingSystem + ")";
}

LeaderboardRequest LeaderboardManager::Send(WebRequest request,
                                            std::function<void(const WebResponse&)> done) {
    // The one place where the timeout is applied, so requests should go through here and not
    // straight to the client.
    request.timeoutSeconds = timeOut;
    IWebClient* client = Client();
    if (!client) {
        // No network facility at all: the same failure path, a frame later as every answer.
        MainThread::Post([done = std::move(done)] { done(WebResponse{0, "No web client", {}}); });
        return {};
    }
    return {client->Send(std::move(request), std::move(done))};
}

void LeaderboardManager::Stop(LeaderboardRequest& request) {
    if (request && Client()) Client()->Cancel(request.id);
    // The handle is emptied even when there was nothing to cancel, so a second Stop does nothing.
    request = {};
}

LeaderboardRequest LeaderboardManager::SendPost(const std::string& url, const std::string& body,
                                                std::function<void(const std::string&)> onReply,
                                                std::function<void()> onFailed) {
    auto request = WebRequest::Post(url, body);
    request.SetRequestHeader("Content-Type", "application/json");
    // Before login there is no token and the header is left out; the login request itself is sent
    // this way.
    if (!_token.empty()) request.SetRequestHeader("Authorization", "Bearer " + _token);
    // The signature is the digest of the body text followed by the hex digest of the token. It
    // covers the exact characters of the body, so changing the body after this, even its spacing
    // or member order, would leave the two not matching.
    request.SetRequestHeader("X-Sign", Md5Hex(body + Md5Hex(_token)));
    request.SetRequestHeader("User-Agent", UserAgent());
    // The answer comes after this call has returned, so the URL and both callbacks are owned by
    // the lambda and not referenced.
    return Send(std::move(request), [url, onReply = std::move(onReply),
                                     onFailed = std::move(onFailed)](const WebResponse& response) {
        if (response.Succeeded()) {
            onReply(response.text);
            return;
        }
        Log::Error("Cannot Post to: " + url + ";\nError:" + response.error + ";\n Body: " + response.text);
        onFailed();
    });
}

LeaderboardRequest LeaderboardManager::Login(ResultCallback result) {
    nlohmann::ordered_json body;
    body["appName"] = appName;
    body["deviceId"] = DeviceId();
    return SendPost(
        urlLogin, body.dump(),
        [this, result](const std::string& text) {
            // With exceptions turned off, malformed text gives a discarded value, which the check
            // below turns into a failed login.
            Json reply = Json::parse(text, nullptr, false);
            std::string token = StringMember(reply, "accessToken");
            // A reply without a token is no login, whatever else it holds.
            if (reply.is_discarded() || token.empty()) {
                Log::Error("Failed Login!");
                result(false);
                return;
            }
            // Stored before any callback runs, so a request started from result or OnLoggedIn
            // already carries the new token.
            _token = token;
            // A reply with a token but no "leaderboard" member is still a login; the user data is
            // then read from an empty object.
            Json record =
                reply.is_object() && reply.contains("leaderboard") ? reply["leaderboard"] : Json::object();
            ScoreRecordData user;
            user.id = StringMember(record, "userId");
            user.score = RoundScore(NumberMember(record, "score"));
            user.name = StringMember(record, "displayName");
            user.rank = 0;
            user.privateData = StringMember(record, "privateData");
            user.publicData = StringMember(record, "publicData");
            DownloadedUserData = user;
            // DownloadedUserData is complete by now. The caller hears first, then the OnLoggedIn
            // listeners; a failed login raises no event.
            result(true);
            OnLoggedIn.Raise();
        },
        [result] {
            result(false);
            Log::Error("Failed Login!");
        });
}

LeaderboardRequest LeaderboardManager::ChangeData(const std::vector<std::pair<std::string, Json>>& members,
                                                  ResultCallback result) {
    // Made an object explicitly, since a default value would be null and an empty member list
    // would then post "null" and not "{}".
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    // Json and the ordered type differ, so each value is converted by way of its text. A repeated
    // key keeps its first position and takes the last value.
    for (const auto& [key, value] : members) body[key] = nlohmann::ordered_json::parse(value.dump());
    return SendPost(
        urlUpdateUser, body.dump(),
        [result](const std::string& text) {
            Json reply = Json::parse(text, nullptr, false);
            auto it = reply.is_object() ? reply.find("success") : reply.end();
            // Only a boolean true counts: {"success":true} succeeds, while {"success":1},
            // {"success":"true"} and text that isn't JSON all report false, even though the
            // request itself went through.
            result(reply.is_object() && it != reply.end() && it->is_boolean() && it->get<bool>());
        },
        [result] { result(false); });
}

LeaderboardRequest LeaderboardManager::PostScore(int score, ResultCallback result) {
    return ChangeData({{"score", score}}, std::move(result));
}

LeaderboardRequest LeaderboardManager::ChangeName(const std::string& newName, ResultCallback result) {
    return ChangeData({{"name", newName}}, std::move(result));
}

LeaderboardRequest LeaderboardManager::ChangePrivateData(const std::string& newData, ResultCallback result) {
    return ChangeData({{"privateData", newData}}, std::move(result));
}

LeaderboardRequest LeaderboardManager::ChangePublicData(const std::string& newData, ResultCallback result) {
    return ChangeData({{"publicData", newData}}, std::move(result));
}

LeaderboardRequest LeaderboardManager::PostPublicData(ResultCallback result) {
    // The profile travels as JSON text inside a string member, so its quotes are escaped in the
    // body and the receiver has to parse it a second time.
    return ChangePublicData(CurrentPublicData.ToJson(), std::move(result));
}

std::string LeaderboardManager::TopScoreUrl(TopScoreType topScoreType, TimeSpanType timeSpanType,
                                            int limit) const {
    std::string type = EnumName(timeSpanType);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::pair<std::string, std::string> query[] = {
        {"type", type},
        {"appName", appName},
        {"mode", topScoreType == TopScoreType::PlayerCentered ? "around" : "normal"},
        {"limit", std::to_string(limit)},
    };
    std::string url = urlGetTop;
    // The first pair is joined with '?' and the rest with '&', so a centred table of 10 ends in
    // "&mode=around&limit=10". This needs a urlGetTop without a query of its own.
    char separator = '?';
    for (const auto& [key, value] : query) {
        url += separator + EscapeUrl(key) + "=" + EscapeUrl(value);
        separator = '&';
    }
    return url;
}

LeaderboardRequest LeaderboardManager::GetTopScore(TopScoreType topScoreType, TimeSpanType timeSpanType,
                                                   int limit, std::function<void(const TopScoreData&)> result,
                                                   std::function<void()> onFailed) {
    std::string url = TopScoreUrl(topScoreType, timeSpanType, limit);
    std::string names = std::string(EnumName(topScoreType)) + "=" + EnumName(timeSpanType);
    auto request = WebRequest::Get(url);
    if (!_token.empty()) request.SetRequestHeader("Authorization", "Bearer " + _token);
    // Captures by copy, since the URL, the names and both callbacks must outlive this call.
    return Send(std::move(request), [=](const WebResponse& response) {
        if (!response.Succeeded()) {
            Log::Error("Error When Get: " + url + "\nError:" + response.error + "\nBody:" + response.text);
            Log::Error("Cannot Get TopScore: " + names + "=>url:" + url);
            onFailed();
            return;
        }
        Log::Info(std::string("Got Json For: ") + EnumName(topScoreType) + " " + EnumName(timeSpanType) +
                  " \n " + response.text);
        TopScoreData table;
        // Parsing here throws, unlike in Login, so one handler covers both malformed text and a
        // table that FromJson rejects with an exception.
        try {
            table = TopScoreData::FromJson(Json::parse(response.text));
        } catch (const std::exception& e) {
            Log::Error("Failed To Parse Json, Cannot Get TopScore: " + names + "=>url:" + url +
                       "; Exception: " + e.what() + "\n" + response.text);
            onFailed();
            return;
        }
        // Called outside the try block, so an exception from the caller's own code isn't logged as
        // a parse error and doesn't run onFailed as well.
        result(table);
    });
}

}  // namespace ly
