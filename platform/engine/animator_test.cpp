/*
 * Drives the animator, the curves and the particle burst through a headless host that steps frames
 * of chosen length. Animator tests build clips with the Clip helper, start them by trigger, bool
 * or activation, and read the result from the transform, the sprite or the animator's events. End
 * values are compared exactly, because a finished clip must land on them.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

// Builds a clip with a single eased track. A test that needs linear progress, root motion or
// events changes the returned clip before adding it.
TweenClip Clip(std::string name, TweenProperty property, Vector3 from, Vector3 to, float duration,
               bool loop = false) {
    TweenClip clip;
    clip.name = std::move(name);
    clip.duration = duration;
    clip.loop = loop;
    TweenTrack track;
    track.property = property;
    track.from = from;
    track.to = to;
    track.curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    clip.tracks.push_back(track);
    return clip;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        object = host.ActiveScene().CreateRoot("pop");
        sprite = object->AddComponent<SpriteRenderer>();
        animator = object->AddComponent<Animator>();
    }
    // Declared first, so it is built before the constructor body uses it. The pointers below are
    // not owned here.
    HeadlessHost host;
    GameObject* object = nullptr;
    SpriteRenderer* sprite = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerClipsEndOnExactlyTheirLastValues) {
    // Odd durations and a frame step that never lands on the end.
    animator->AddClip(Clip("Show", TweenProperty::Scale, {0.1f, 0.1f, 1}, {1.3f, 0.7f, 1}, 0.37f));
    animator->AddClip(Clip("Fade", TweenProperty::Alpha, {1, 0, 0}, {0.3f, 0, 0}, 0.29f));
    animator->AddClip(Clip("Turn", TweenProperty::Rotation, {0, 0, 0}, {33.3f, 0, 0}, 0.11f));
    animator->MapTrigger("Show", "Show");
    animator->MapTrigger("Fade", "Fade");
    animator->MapTrigger("Turn", "Turn");

    animator->SetTrigger("Show");
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{0.1f, 0.1f, 1}))
        << "the start state is set at once";
    // 0.21 s of 0.37 s, so partway. The sixth frame reaches 0.42 s, past the end, and must still
    // give the end values.
    host.StepFrames(3, 0.07f);
    EXPECT_GT(object->GetTransform().LocalScale().x, 0.1f);
    EXPECT_LT(object->GetTransform().LocalScale().x, 1.3f);
    host.StepFrames(10, 0.07f);
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{1.3f, 0.7f, 1}));
    EXPECT_FALSE(animator->IsPlaying());

    animator->SetTrigger("Fade");
    host.StepFrames(10, 0.07f);
    EXPECT_EQ(sprite->color.a, 0.3f);

    animator->SetTrigger("Turn");
    host.StepFrames(4, 0.07f);
    EXPECT_EQ(object->GetTransform().LocalRotation(), 33.3f);
}

TEST_F(AnimatorTest, BoolsPlayTheirClipOnChangeOnly) {
    animator->AddClip(Clip("ZoomIn", TweenProperty::Scale, {1, 1, 1}, {1.2f, 1.2f, 1}, 0.5f));
    animator->AddClip(Clip("ZoomOut", TweenProperty::Scale, {1.2f, 1.2f, 1}, {1, 1, 1}, 0.2f));
    animator->MapBool("Zoom", "ZoomIn", "ZoomOut");

    animator->SetBool("Zoom", true);
    host.StepFrames(15);  // a quarter second in
    float halfway = object->GetTransform().LocalScale().x;
    animator->SetBool("Zoom", true);  // no change: keeps playing from where it is
    // A restart would put the scale back near 1, below the 1.1 reached halfway.
    host.Step();
    EXPECT_GT(object->GetTransform().LocalScale().x, halfway);
    EXPECT_TRUE(animator->GetBool("Zoom"));

    animator->SetBool("Zoom", false);
    EXPECT_FALSE(animator->GetBool("Zoom"));
    host.StepSeconds(0.3);
    EXPECT_EQ(object->GetTransform().LocalScale().x, 1.f);
    EXPECT_FALSE(animator->GetBool("Missing"));
}

TEST_F(AnimatorTest, TriggerSetWhileInactivePlaysOnActivation) {
    animator->AddClip(Clip("FadeIn", TweenProperty::Alpha, {0, 0, 0}, {1, 0, 0}, 0.2f));
    animator->MapTrigger("FadeIn", "FadeIn");
    object->SetActive(false);
    animator->SetTrigger("FadeIn");
    EXPECT_FALSE(animator->IsPlaying());
    object->SetActive(true);
    EXPECT_EQ(sprite->color.a, 0.f);
    host.StepSeconds(0.25);
    EXPECT_EQ(sprite->color.a, 1.f);
}

TEST_F(AnimatorTest, RootMotionReportsDisplacementsThatSumToTheTrackAcrossLoops) {
    TweenClip walk = Clip("Walk", TweenProperty::Position, {0, 0, 0}, {1, 0, 0}, 0.5f, true);
    walk.tracks[0].rootMotion = true;
    // The last lap is cut short, so its share depends on the curve: after 0.2 s of 0.5 s linear
    // gives 0.4, where the eased curve would give 0.352.
    walk.tracks[0].curve = AnimationCurve::Linear(0, 0, 1, 1);
    walk.events.push_back({0.25f, "Step"});
    animator->AddClip(walk);
    animator->defaultClip = "Walk";
    Vector3 moved;
    int steps = 0;
    animator->OnAnimatorMove.Subscribe([&](Vector3 d) { moved = moved + d; });
    animator->OnAnimationEvent.Subscribe([&](const std::string& name) { steps += name == "Step"; });
    // The animator was already active when defaultClip was set, so it has to go off and on again
    // to play it.
    object->SetActive(false);
    object->SetActive(true);   // plays the default clip
    host.StepFrames(4, 0.3f);  // 1.2 s: two laps and 0.2 s of a third
    // The frames move 0.6, 0.4 + 0.2, 0.6 and 0.2 + 0.4, which makes 2.4. "Step" at 0.25 s fires
    // in the first and third frames, where the lap time goes from 0 to 0.3 and from 0.1 to 0.4.
    EXPECT_NEAR(moved.x, 2.4f, 1e-4f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(object->GetTransform().LocalPosition(), Vector3::Zero()) << "root motion moves nothing itself";
}

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float value;
};

TEST(AnimationCurveTest, EvaluatesKeysSegmentsAndClampsOutsideTheRange) {
    // Flat tangents make both halves smoothsteps, so 0.25, the middle of the rise, gives 0.5.
    AnimationCurve bump({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    // Linear at 2.5 is 0.75 of the way from 1 to 3, so 10 + 7.5 = 17.5. Smoothstep at 0.25 is 3 *
    // 0.0625 - 2 * 0.015625 = 0.15625.
    const CurveCase cases[] = {
        {"linear start", AnimationCurve::Linear(1, 10, 3, 20), 1, 10},
        {"linear middle", AnimationCurve::Linear(1, 10, 3, 20), 2.5f, 17.5f},
        {"linear before", AnimationCurve::Linear(1, 10, 3, 20), -4, 10},
        {"linear after", AnimationCurve::Linear(1, 10, 3, 20), 9, 20},
        {"ease middle", AnimationCurve::EaseInOut(0, 0, 2, 1), 1, 0.5f},
        {"ease quarter is smoothstep", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"constant", AnimationCurve::Constant(0, 1, 7), 0.4f, 7},
        {"bump peak", bump, 0.5f, 1},
        {"bump flank", bump, 0.25f, 0.5f},
        {"single key", AnimationCurve({{2, 3, 0, 0}}), 5, 3},
        {"empty", AnimationCurve(), 1, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.name;

    AnimationCurve built;
    // The later key goes in first, so AddKey has to place the second one before it.
    built.AddKey({1, 5, 0, 0});
    built.AddKey({0, 1, 0, 0});
    EXPECT_EQ(built.Keys().front().time, 0.f) << "keys stay sorted";
}

TEST(ParticleBurstTest, ParticlesLiveTheirLifetimeOnGameTimeThenGo) {
    HeadlessHost host;
    Random::Seed(7);
    auto* burst = host.ActiveScene().CreateRoot("burst")->AddComponent<ParticleBurst>();
    burst->count = 30;
    burst->lifetime = 0.5f;
    // With no variation and a single speed, the particles share one age and one distance and
    // expire together.
    burst->lifetimeVariation = 0;
    burst->minSpeed = burst->maxSpeed = 2;
    burst->Play();
    EXPECT_EQ(burst->ParticleCount(), 30);
    host.StepFrames(15);  // 0.25 s
    EXPECT_EQ(burst->ParticleCount(), 30);
    // Speed 2 for 0.25 s gives a distance of 0.5.
    for (auto& p : burst->Particles()) EXPECT_NEAR(p.offset.Magnitude(), 0.5f, 1e-3f);
    EXPECT_LT(burst->ColorOf(burst->Particles()[0]).a, 1);

    Time::SetTimeScale(0);  // paused game time holds them
    // A full second of frames, twice the lifetime, would remove them if the zero time scale were
    // ignored.
    host.StepFrames(60);
    EXPECT_EQ(burst->ParticleCount(), 30);
    Time::SetTimeScale(1);
    // 15 + 16 frames make about 0.517 s of game time, just past the 0.5 s lifetime.
    host.StepFrames(16);
    EXPECT_FALSE(burst->IsAlive());

    burst->Emit(5);
    burst->Owner().SetActive(false);
    EXPECT_EQ(burst->ParticleCount(), 0);
}

}  // namespace
}  // namespace ly
