#pragma once
// Animator: a small state machine of tween clips. Triggers play a clip once from its start; a bool
// plays its "true" or "false" clip whenever its value changes. A clip tweens its object's scale,
// alpha, position or rotation along curves on game time, and ends on exactly its last values.
// Alpha goes to a canvas group on the object if there is one, else to its graphic or sprite.
// A root-motion position track moves nothing itself: it reports each frame's displacement through
// OnAnimatorMove. Clip events (time, name) are raised through OnAnimationEvent.

#include <map>
#include <string>
#include <vector>

#include "platform/engine/animation_curve.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"

namespace ly {

enum class TweenProperty { Scale, Alpha, Position, Rotation };

struct TweenTrack {
    TweenProperty property = TweenProperty::Scale;
    Vector3 from;  // alpha and rotation use x
    Vector3 to;
    // Maps the clip's progress 0..1 to the blend 0..1 between from and to.
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    bool rootMotion = false;  // Position only
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

struct TweenClip {
    std::string name;
    float duration = 0.25f;
    bool loop = false;
    std::vector<TweenTrack> tracks;
    std::vector<ClipEvent> events;
};

class Animator : public Component {
public:
    bool useUnscaledTime = false;

    // Composition side: the clips and what starts them.
    void AddClip(TweenClip clip);
    void MapTrigger(const std::string& trigger, const std::string& clip);
    // Empty clip names mean "nothing plays" for that value.
    void MapBool(const std::string& parameter, const std::string& clipWhenTrue,
                 const std::string& clipWhenFalse);
    // Clip to play when the animator becomes active (empty: none).
    std::string defaultClip;

    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    // Plays a clip by name from its start, or from a point of it (0..1 of its duration).
    void Play(const std::string& clip, float normalizedTime = 0);

    const std::string& CurrentClip() const { return _current; }
    bool IsPlaying() const { return !_current.empty(); }
    // Progress of the current clip, 0..1.
    float NormalizedTime() const;

    Event<Vector3> OnAnimatorMove;
    Event<const std::string&> OnAnimationEvent;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply(const TweenClip& clip, float time);
    void ApplyTrack(const TweenTrack& track, float blend);
    void RaiseEvents(const TweenClip& clip, float from, float to);
    void SetAlphaOnObject(float alpha);

    struct BoolMapping {
        std::string whenTrue, whenFalse;
    };
    std::map<std::string, TweenClip> _clips;
    std::map<std::string, std::string> _triggers;
    std::map<std::string, BoolMapping> _boolClips;
    std::map<std::string, bool> _bools;
    std::string _current;
    std::string _pendingTrigger;  // set while inactive, played on activation
    float _time = 0;
    Vector3 _rootMotionLast;
};

}  // namespace ly
