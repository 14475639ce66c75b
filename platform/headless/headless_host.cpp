/*
 * Puts a test in charge of the engine's shared state: the constructor claims the main thread,
 * sizes the screen, chooses a data folder and routes opened links and sound into the host's own
 * members. The stepping methods all end in EngineLoop::RunFrame, while the finger methods only
 * queue touches, so a press shows no effect until a step follows it.
 */
#include "platform/headless/headless_host.h"

#include <cstdlib>
#include <filesystem>

#include "platform/engine/application.h"
#include "platform/engine/engine_loop.h"
#include "platform/engine/engine_state.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/math.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/touch_input.h"

namespace ly {

HeadlessHost::HeadlessHost() : HeadlessHost(Options{}) {}

HeadlessHost::HeadlessHost(Options options) {
    MainThread::AdoptCurrentThread();
    Screen::SetSize(options.screenWidth, options.screenHeight);
    if (options.dataDir.empty()) {
        // mkdtemp writes the final name over the X's, so it needs this writable local string. Only
        // a folder made here is marked as owned, and one given in the options survives the
        // destructor.
        std::string pattern = (std::filesystem::temp_directory_path() / "linkyard-test-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) {
            _dataDir = made;
            _ownsDataDir = true;
        }
    } else {
        _dataDir = options.dataDir;
        std::filesystem::create_directories(_dataDir);
    }
    Application::SetPersistentDataPath(_dataDir);
    Application::SetUrlOpener([this](const std::string& url) {
        _openedUrls.push_back(url);
        return _urlOpens;
    });
    // Qualified because the host's own Audio() method hides the class name here.
    ly::Audio::SetBackend(&_audio);
}

HeadlessHost::~HeadlessHost() {
    EngineState::Reset();
    if (_ownsDataDir) {
        // With an error code a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_dataDir, ignored);
    }
}

void HeadlessHost::Step(float delta) { EngineLoop::RunFrame(delta); }

void HeadlessHost::StepFrames(int frames, float delta) {
    for (int i = 0; i < frames; ++i) Step(delta);
}

void HeadlessHost::StepSeconds(double seconds, float delta) {
    // The slack absorbs rounding in the summed deltas, so a clock that lands a hair short of the
    // target does not cost an extra frame.
    double until = Time::GameTime() + seconds - 1e-9;
    while (Time::GameTime() < until) Step(delta);
}

bool HeadlessHost::StepUntil(const std::function<bool()>& done, int maxFrames, float delta) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step(delta);
    }
    // Looks once more after the last step, so a condition met by frame maxFrames still counts.
    return done();
}

void HeadlessHost::FingerDown(Vector2 screen, int finger, std::optional<bool> overGui) {
    TouchInput::QueueDown(finger, screen, overGui);
}
void HeadlessHost::FingerMove(Vector2 screen, int finger) { TouchInput::QueueMove(finger, screen); }
void HeadlessHost::FingerUp(Vector2 screen, int finger) { TouchInput::QueueUp(finger, screen); }

void HeadlessHost::Tap(Vector2 screen, int finger, std::optional<bool> overGui) {
    FingerDown(screen, finger, overGui);
    // Without this step both events would arrive in one dispatch, and the finger would be gone
    // before an update was raised for it.
    Step();
    FingerUp(screen, finger);
    Step();
}

}  // namespace ly
