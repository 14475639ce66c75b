#pragma once
// The fixed-step host with no window. Tests build a scene on it, press fingers at screen points,
// step frames and read what a player would see. One host at a time; its destructor resets all of
// the engine's process-wide state (EngineState::Reset) so the next test starts clean. Its
// constructor resets nothing: what a fixture set up before it (a pinned clock, a log capture)
// stays in force.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine_loop.h"
#include "platform/engine/math.h"
#include "platform/engine/scene.h"
#include "platform/headless/audio_recorder.h"

namespace ly {

class HeadlessHost {
public:
    struct Options {
        int screenWidth = 720;
        int screenHeight = 1280;
        // Empty: a fresh temporary folder, removed again by the destructor.
        std::string dataDir;
    };

    HeadlessHost();
    explicit HeadlessHost(Options options);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Scene& ActiveScene() { return SceneManager::ActiveScene(); }
    const std::string& DataDir() const { return _dataDir; }

    static constexpr float kFrame = 1.f / 60.f;
    void Step(float delta = kFrame);
    void StepFrames(int frames, float delta = kFrame);
    // Steps until at least `seconds` of frame time have passed.
    void StepSeconds(double seconds, float delta = kFrame);
    // Steps until `done` holds, at most `maxFrames` frames; returns whether it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 6000, float delta = kFrame);

    void Pause() { EngineLoop::SetPaused(true); }
    void Resume() { EngineLoop::SetPaused(false); }

    // Touches are delivered at the next step. `overGui` forces the over-interface answer.
    void FingerDown(Vector2 screen, int finger = 0, std::optional<bool> overGui = std::nullopt);
    void FingerMove(Vector2 screen, int finger = 0);
    void FingerUp(Vector2 screen, int finger = 0);
    // Down, one frame, up, one frame.
    void Tap(Vector2 screen, int finger = 0, std::optional<bool> overGui = std::nullopt);

    // Every link the game asked to open, and whether the opener reports success.
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }
    void SetUrlOpens(bool opens) { _urlOpens = opens; }
    // The sound device of this host: what played, at what volume and pitch.
    AudioRecorder& Audio() { return _audio; }

private:
    std::string _dataDir;
    bool _ownsDataDir = false;
    std::vector<std::string> _openedUrls;
    bool _urlOpens = true;
    AudioRecorder _audio;
};

}  // namespace ly
