/*
 * Three triggers lead to a post: a finished login, a change of hearts and the catch-up in Update.
 * They all end in PostScore, which, when the request fails or no login is in place, leaves a mark
 * that Update acts on after the throttle time.
 */
#include "online/sync/auto_sync_score.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace ly {

namespace {
float Now() { return static_cast<float>(Time::RealtimeSinceStartup()); }
}  // namespace

void AutoSyncScore::OnEnable() {
    CheckAndSync();
    _loggedInSubscription = leaderboardManager->OnLoggedIn.Listen([this] {
        AdoptServerScore();
        DoSyncScore();
    });
    _heartsSubscription = heartData->OnMoneyChanged().Listen([this] { DoSyncScore(); });
}

void AutoSyncScore::OnDisable() {
    leaderboardManager->Stop(_login);
    leaderboardManager->Stop(_post);
    _loggedInSubscription.Reset();
    _heartsSubscription.Reset();
}

void AutoSyncScore::Update() {
    if (!_catchUp || Now() - _lastFailure < deltaTimePostScore) return;
    _catchUp = false;
    if (!leaderboardManager->LoggedIn()) {
        // _login stays set while a login runs, so no second one starts; the callback of the
        // running one posts or sets the mark again.
        if (!_login) CheckAndSync();
        return;
    }
    _lastTimePostScore = Now();
    PostScore();
}

void AutoSyncScore::CheckAndSync() {
    Log::Info("Start Check And Sync Score", this);
    _login = leaderboardManager->Login([this](bool ok) {
        _login = {};
        if (!ok) {
            ScheduleCatchUp();
            return;
        }
        AdoptServerScore();
        PostScore();
    });
}

void AutoSyncScore::AdoptServerScore() {
    double server = leaderboardManager->DownloadedUserData.score;
    if (server > heartData->Money()) heartData->SetMoney(server);
}

void AutoSyncScore::DoSyncScore() {
    float now = Now();
    // A change inside the window is not queued, since a later post sends the amount held by then.
    // The window first counts from 0 on the clock, because the post after a login does not move
    // it.
    if (now - _lastTimePostScore < deltaTimePostScore) return;
    _lastTimePostScore = now;
    PostScore();
}

void AutoSyncScore::PostScore() {
    if (!leaderboardManager->LoggedIn()) {
        ScheduleCatchUp();
        return;
    }
    // A newer post supersedes one still in flight.
    leaderboardManager->Stop(_post);
    _post = leaderboardManager->PostScore(RoundHalfEven(heartData->Money()), [this](bool ok) {
        _post = {};
        if (!ok) ScheduleCatchUp();
    });
}

void AutoSyncScore::ScheduleCatchUp() {
    _catchUp = true;
    _lastFailure = Now();
}

}  // namespace ly
