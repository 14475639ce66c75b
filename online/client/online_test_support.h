#pragma once
// What the online tests share: a score server stand-in on loopback and a pump that polls the web
// client the way the engine loop does.

#include <chrono>
#include <functional>
#include <thread>

#include "online/client/leaderboard_manager.h"
#include "platform/curl/curl_web_client.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/loopback_listener.h"

namespace ly::testing {

// Polls until `done` holds or five seconds passed; returns whether it held.
inline bool PumpUntil(IWebClient& client, const std::function<bool()>& done, double maxSeconds = 5) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Steps engine frames (which poll the shared web client) until `done` holds, giving the network
// real time between frames; false after `maxSeconds` of wall time.
inline bool StepUntilAnswered(HeadlessHost& host, const std::function<bool()>& done, double maxSeconds = 5) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        host.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A manager whose three URLs point at the listener.
inline void PointAt(LeaderboardManager& manager, const LoopbackListener& server, IWebClient& client) {
    manager.urlLogin = server.Url("/login");
    manager.urlUpdateUser = server.Url("/user");
    manager.urlGetTop = server.Url("/top");
    manager.appName = "linkyard";
    manager.webClient = &client;
}

}  // namespace ly::testing
