/*
 * Plays one tween clip at a time on its object. Triggers, changed bools and activation lead to
 * Play, which sets _current and _time and applies the first pose at once. Update then advances
 * _time and sends it through Apply and ApplyTrack to the transform, the alpha or the root-motion
 * event. An empty _current means nothing plays. Poses are written before clip events go out, so
 * event handlers see the object already moved.
 */
#include "platform/engine/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/engine/log.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/time.h"
#include "platform/engine/ui_groups.h"

namespace ly {
namespace {
// Exact at both ends, so a finished clip leaves exactly its `to` values.
Vector3 Blend(Vector3 from, Vector3 to, float t) { return from * (1 - t) + to * t; }
}  // namespace

// The key equals clip.name, which Update relies on to tell whether a clip is still current. Adding
// the same name again replaces the clip.
void Animator::AddClip(TweenClip clip) {
    std::string name = clip.name;
    _clips[name] = std::move(clip);
}

void Animator::MapTrigger(const std::string& trigger, const std::string& clip) { _triggers[trigger] = clip; }

void Animator::MapBool(const std::string& parameter, const std::string& clipWhenTrue,
                       const std::string& clipWhenFalse) {
    _boolClips[parameter] = {clipWhenTrue, clipWhenFalse};
}

void Animator::SetTrigger(const std::string& trigger) {
    auto it = _triggers.find(trigger);
    if (it == _triggers.end()) {
        Log::Warning("Animator has no trigger " + trigger, this);
        return;
    }
    // While inactive only the latest trigger is kept, and OnEnable plays it.
    if (IsActiveAndEnabled())
        Play(it->second);
    else
        _pendingTrigger = trigger;
}

void Animator::ResetTrigger(const std::string& trigger) {
    if (_pendingTrigger == trigger) _pendingTrigger.clear();
}

void Animator::SetBool(const std::string& parameter, bool value) {
    auto known = _bools.find(parameter);
    // The first value set for a parameter counts as a change, even false.
    bool changed = known == _bools.end() || known->second != value;
    _bools[parameter] = value;
    if (!changed) return;
    auto it = _boolClips.find(parameter);
    if (it == _boolClips.end()) return;
    const std::string& next = value ? it->second.whenTrue : it->second.whenFalse;
    const std::string& other = value ? it->second.whenFalse : it->second.whenTrue;
    // With no clip for the new value, the opposite clip stops where it stands and its last pose
    // stays; a clip of another name plays on.
    if (!next.empty())
        Play(next);
    else if (_current == other)
        _current.clear();
}

bool Animator::GetBool(const std::string& parameter) const {
    auto it = _bools.find(parameter);
    return it != _bools.end() && it->second;
}

void Animator::Play(const std::string& clip, float normalizedTime) {
    auto it = _clips.find(clip);
    if (it == _clips.end()) {
        Log::Warning("Animator has no clip " + clip, this);
        return;
    }
    _current = clip;
    _time = std::clamp(normalizedTime, 0.f, 1.f) * it->second.duration;
    // Displacement is measured from this track's start, not from where the previous clip ended.
    for (auto& track : it->second.tracks)
        if (track.rootMotion) _rootMotionLast = track.from;
    Apply(it->second, _time);
    // Events before a later starting point are skipped, not replayed.
    RaiseEvents(it->second, _time > 0 ? _time : -1, _time);
}

float Animator::NormalizedTime() const {
    auto it = _clips.find(_current);
    if (it == _clips.end() || it->second.duration <= 0) return 0;
    return _time / it->second.duration;
}

void Animator::OnEnable() {
    if (!_pendingTrigger.empty()) {
        // Emptied before the call, because SetTrigger stores the name again if the animator is
        // still not active. A pending trigger takes the place of defaultClip.
        std::string trigger = std::exchange(_pendingTrigger, {});
        SetTrigger(trigger);
    } else if (!defaultClip.empty()) {
        Play(defaultClip);
    }
}

void Animator::Update() {
    if (_current.empty()) return;
    auto it = _clips.find(_current);
    if (it == _clips.end()) return;
    const TweenClip& clip = it->second;
    float before = _time;
    _time += useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Zero-length clips end here even when they loop, which keeps the fmod below from dividing by
    // zero.
    if (clip.duration <= 0 || (!clip.loop && _time >= clip.duration)) {
        Apply(clip, clip.duration);
        RaiseEvents(clip, before, clip.duration);
        // An event handler may have called Play: another clip, or this one restarted at time 0,
        // must not be cleared.
        if (_current == clip.name && _time >= clip.duration) _current.clear();
        return;
    }
    if (clip.loop && _time >= clip.duration) {
        // Finish the lap exactly, then start the next one.
        Apply(clip, clip.duration);
        RaiseEvents(clip, before, clip.duration);
        // Keeps the overshoot: 0.6 s into a 0.5 s clip, the next lap starts at 0.1 s.
        _time = std::fmod(_time, clip.duration);
        before = -1;
        // Without this, the jump from the lap's end back to its start would be reported as a
        // backward move.
        for (auto& track : clip.tracks)
            if (track.rootMotion) _rootMotionLast = track.from;
    }
    Apply(clip, _time);
    RaiseEvents(clip, before, _time);
}

void Animator::Apply(const TweenClip& clip, float time) {
    // 0.1 s of a 0.25 s clip gives progress 0.4; a zero-length clip goes straight to its end.
    float progress = clip.duration > 0 ? Mathf::Clamp01(time / clip.duration) : 1.f;
    for (auto& track : clip.tracks) ApplyTrack(track, track.curve.Evaluate(progress));
}

void Animator::ApplyTrack(const TweenTrack& track, float blend) {
    Vector3 value = Blend(track.from, track.to, blend);
    Transform& transform = GetTransform();
    switch (track.property) {
        case TweenProperty::Scale: transform.SetLocalScale(value); break;
        case TweenProperty::Rotation: transform.SetLocalRotation(value.x); break;
        case TweenProperty::Alpha: SetAlphaOnObject(value.x); break;
        case TweenProperty::Position:
            if (track.rootMotion) {
                Vector3 delta = value - _rootMotionLast;
                _rootMotionLast = value;
                if (delta != Vector3::Zero()) OnAnimatorMove.Raise(delta);
            } else if (auto* rect = GetComponent<RectTransform>()) {
                rect->anchoredPosition = value.XY();
            } else {
                transform.SetLocalPosition(value);
            }
            break;
    }
}

void Animator::SetAlphaOnObject(float alpha) {
    if (auto* group = GetComponent<CanvasGroup>()) {
        group->alpha = alpha;
        return;
    }
    if (auto* graphic = GetComponent<Graphic>()) graphic->SetAlpha(alpha);
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color.a = alpha;
}

void Animator::RaiseEvents(const TweenClip& clip, float from, float to) {
    for (auto& e : clip.events)
        if (e.time > from && e.time <= to) OnAnimationEvent.Raise(e.name);
}

}  // namespace ly
