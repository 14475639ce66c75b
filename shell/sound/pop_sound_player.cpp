/*
 * Plays a pop sound that climbs one pitch step per call, then glides back to the floor and starts
 * over.
 */
#include "shell/sound/pop_sound_player.h"

#include "platform/engine/routine.h"
#include "platform/engine/time.h"

namespace ly {

void PopSoundPlayer::Awake() {
    if (eventObject) eventObject->SetInstance(this);
}

void PopSoundPlayer::OnDestroy() {
    // Another player may have registered since, and its entry must stay.
    if (eventObject && eventObject->Instance() == this) eventObject->SetInstance(nullptr);
}

void PopSoundPlayer::Play(float pitch) {
    if (!source) return;
    source->SetPitch(pitch);
    source->Play();
}

void PopSoundPlayer::PlayAutoPitch() {
    // A new pop takes the pitch over from a glide still running, or the glide would bend it.
    StopGlide();
    ++_playAutoPitchCount;
    // With a maximum of 5, pops one to four play 1 to 4 steps above the floor and the fifth starts
    // the glide.
    if (_playAutoPitchCount < _playAutoPitchMaxCount) {
        Play(floorPitch + _pitchStep * static_cast<float>(_playAutoPitchCount));
        return;
    }
    _playAutoPitchCount = 0;
    _glide = StartRoutine(IeGlideToFloor());
}

void PopSoundPlayer::StopGlide() {
    if (_glide) StopRoutine(_glide);
    _glide = 0;
}

Routine PopSoundPlayer::IeGlideToFloor() {
    if (!source) co_return;
    // Read before Play, which overwrites the pitch with the floor.
    const float p1 = source->Pitch();
    Play(floorPitch);
    const double length = source->clip ? source->clip->length : 0.0;
    const float duration = static_cast<float>(length * 0.25 / floorPitch);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        source->SetPitch(p1 + (floorPitch - p1) * (elapsed / duration));
        co_await NextFrame();
    }
    // The loop ends before its ratio reaches 1, so the exact floor is set here.
    source->SetPitch(floorPitch);
    _glide = 0;
}

}  // namespace ly
