/*
 * Raises the start hook, makes sure there is a login, then parses the saved text and posts it. The
 * text is read after the login, so a value changed during the wait is the one sent.
 */
#include "online/sync/leaderboard_post_score_helper.h"

#include <charconv>

#include "platform/engine/log.h"

namespace ly {

void LeaderboardPostScoreHelper::PostScore() {
    onStartPostScore.Raise();
    if (leaderboardManager->LoggedIn()) {
        Post();
        return;
    }
    _lastRequest = leaderboardManager->Login([this](bool ok) {
        _lastRequest = {};
        if (ok)
            Post();
        else
            onFailedToPostScore.Raise();
    });
}

void LeaderboardPostScoreHelper::Post() {
    std::string text = score->GetValueString();
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit: "12 hearts" yields 12 without an
    // error, and only the check of end refuses it.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Log::Error("Cannot Parse: " + text + " to Score Parameter Of LeaderboardManager Post Method", this);
        return;
    }
    _lastRequest = leaderboardManager->PostScore(RoundHalfEven(value), [this](bool ok) {
        _lastRequest = {};
        if (ok)
            onPostedScore.Raise();
        else
            onFailedToPostScore.Raise();
    });
}

}  // namespace ly
