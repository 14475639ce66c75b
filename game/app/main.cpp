// Linkyard's entry point: reads the command line, sets up the data folder, starts the game in a
// window or headless, and on the way out writes the screenshot and pauses the app so every store
// is saved before the engine is torn down.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include "game/app/advert_texts.h"
#include "game/app/command_line.h"
#include "game/game_setup.h"
#include "platform/curl/curl_web_client.h"
#include "platform/desktop/advert_simulator.h"
#include "platform/desktop/advert_simulator_settings.h"
#include "platform/desktop/analytics_file_sink.h"
#include "platform/desktop/clipboard_share_sheet.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/software_frame.h"
#include "platform/engine.h"
#include "platform/engine/date_time.h"
#include "platform/engine/engine_loop.h"
#include "platform/engine/engine_state.h"
#include "platform/file_system.h"
#include "platform/headless/headless_host.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using ly::app::CommandLine;

// The sanitizer build looks for leaks here, when everything of ours is gone but the window is still
// open: closing it unloads the GL driver, and what the driver's globals pointed at would then read
// as leaked.
void CheckLeaksBeforeTheDriverUnloads() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
}

// The desktop's stand-ins for the phone's advert and analytics services; they outlive the engine.
struct Backends {
    explicit Backends(const std::string& dataDir)
        : adverts(ly::LoadAdvertSimulatorSettings(ly::game::DefaultContentDir() + "/ads.json")),
          analytics(dataDir),
          notifications({.file = dataDir + "/notifications.json"}) {}
    ly::AdvertSimulator adverts;
    ly::AnalyticsFileSink analytics;
    ly::DesktopNotifications notifications;
    ly::ClipboardShareSheet share;
};

// The score server: the command line's, else LINKYARD_SCORE_SERVER's, else the content's (empty).
std::string ScoreServer(const CommandLine& options) {
    if (!options.scoreServer.empty()) return options.scoreServer;
    const char* env = std::getenv("LINKYARD_SCORE_SERVER");
    if (!env || !*env) return {};
    if (ly::app::IsServerUrl(env)) return env;
    std::fprintf(stderr, "linkyard: LINKYARD_SCORE_SERVER is not an http:// or https:// URL: %s\n", env);
    return {};
}

// What both hosts do once the engine is theirs: device facts, the web client, the seed, then the game.
void StartGame(const CommandLine& options, Backends& backends) {
    ly::Device::SetFacts(ly::DetectDesktopFacts());
    ly::WebClient::SetShared(std::make_unique<ly::CurlWebClient>());
    if (options.seed) ly::Random::Seed(*options.seed);
    if (options.clockOffsetSeconds != 0)
        ly::DeviceClock::Advance(
            ly::TimeSpan::FromTicks(options.clockOffsetSeconds * ly::TimeSpan::TicksPerSecond));
    // What fell due while the game was closed shows now, as a phone would have shown it.
    backends.notifications.DeliverDue(ly::DateTime::Now());
    // And what falls due while it runs, scheduled by this run or an earlier one.
    backends.notifications.StartWatching();
    ly::game::GameSetup setup;
    setup.adsSdk = &backends.adverts;
    setup.analyticsSdk = &backends.analytics;
    setup.notifications = &backends.notifications;
    setup.scoreServer = ScoreServer(options);
    setup.shareSheet = &backends.share;
    ly::game::StartGame(setup);
    backends.adverts.SetOverlayTexts(ly::app::LocalisedAdvertTexts());
}

// The last frame as a picture (if asked), then pause: the game writes its stores on pause.
bool Finish(const CommandLine& options) {
    bool ok = true;
    if (!options.screenshot.empty() && !ly::SoftwareFrame::Screenshot(options.screenshot)) {
        std::fprintf(stderr, "linkyard: could not write the screenshot %s\n", options.screenshot.c_str());
        ok = false;
    }
    ly::EngineLoop::SetPaused(true);
    return ok;
}

int RunHeadless(const CommandLine& options) {
    Backends backends(options.dataDir);
    ly::HeadlessHost host({.screenWidth = options.screenWidth,
                           .screenHeight = options.screenHeight,
                           .dataDir = options.dataDir});
    StartGame(options, backends);
    // Fixed steps, as fast as they come; without --frames until the game quits.
    int frames = options.frames > 0 ? options.frames : std::numeric_limits<int>::max();
    host.StepUntil([] { return ly::Application::QuitRequested(); }, frames);
    return Finish(options) ? 0 : 1;
}

int RunWindow(const CommandLine& options) {
    ly::Application::SetPersistentDataPath(options.dataDir);
    auto backends = std::make_unique<Backends>(options.dataDir);
    ly::DesktopHost host({.logicalWidth = options.screenWidth,
                          .logicalHeight = options.screenHeight,
                          .maxFrames = options.frames});
    if (!host.Open()) return 1;
    StartGame(options, *backends);
    host.Run();
    bool ok = Finish(options);
    ly::EngineState::Reset();
    backends.reset();
    CheckLeaksBeforeTheDriverUnloads();
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = ly::app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "linkyard: %s\n%s", parsed.error.c_str(), ly::app::Usage());
        return 2;
    }
    CommandLine options = parsed.options;
    if (options.help) {
        std::fputs(ly::app::Usage(), stdout);
        return 0;
    }
    if (options.dataDir.empty()) options.dataDir = ly::Application::DefaultDataPath();
    try {
        ly::MakeFolder(options.dataDir);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "linkyard: the data folder cannot be used: %s\n", error.what());
        return 2;
    }
    return options.headless ? RunHeadless(options) : RunWindow(options);
}
