/*
 * Plays pops through the event asset on a headless host and reads the results from the source's
 * pitch and the host's record of plays. The fixture wires the clip, the source and the player
 * together and places the object, so the player is registered by the time a test body starts.
 * Tests then step time by hand, which gives each frame of the glide one expected pitch.
 */
#include "shell/sound/pop_sound_player.h"

#include <gtest/gtest.h>

#include "platform/engine/asset.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

// A power of two, so eight steps add up to exactly 0.125 s and the glide ends on a whole frame.
constexpr float kStep = 1.f / 64;

struct PopSoundPlayerTest : ::testing::Test {
    HeadlessHost host;
    PopSoundPlayerEvent& popEvent = AssetRegistry::Create<PopSoundPlayerEvent>("PopSoundPlayerEvent");
    AudioClip& clip = AssetRegistry::Create<AudioClip>("clip:pop.wav");
    PopSoundPlayer* player = nullptr;

    PopSoundPlayerTest() {
        clip.path = "pop.wav";
        clip.length = 0.5;  // the glide lasts 0.5 × 0.25 = 0.125 s: eight frames of 1/64 s
        auto object = GameObject::Create("pop");
        player = object->AddComponent<PopSoundPlayer>();
        player->eventObject = &popEvent;
        player->source = object->AddComponent<AudioSource>();
        player->source->clip = &clip;
        // Placed last, so that the creation hook finds the event, the source and the clip already
        // set.
        host.ActiveScene().AddRoot(std::move(object));
    }

    float Pitch() const { return player->source->Pitch(); }
};

TEST_F(PopSoundPlayerTest, SevenRisingPopsThenOneThatGlidesBackToTheFloor) {
    ASSERT_EQ(popEvent.Instance(), player);
    for (int pop = 1; pop <= 7; ++pop) {
        popEvent.PlayAutoPitch();
        EXPECT_NEAR(Pitch(), 1 + 0.22f * pop, 1e-5) << "pop " << pop;
        host.Step(kStep);
    }
    popEvent.PlayAutoPitch();
    // Seven steps above the floor: 1 + 0.22 × 7 = 2.54. The eighth pop starts here rather than a
    // step higher.
    const float p1 = 1 + 0.22f * 7;
    EXPECT_EQ(host.Audio().Played().size(), 8u);
    EXPECT_NEAR(Pitch(), p1, 1e-5) << "the glide starts where the run ended";
    // The fall is linear: frame 4 is halfway, at 2.54 - 1.54 × 4 / 8 = 1.77.
    for (int frame = 1; frame < 8; ++frame) {
        host.Step(kStep);
        EXPECT_NEAR(Pitch(), p1 + (1 - p1) * frame / 8.f, 1e-5) << "frame " << frame;
    }
    host.Step(kStep);
    // Compared exactly, because the last frame has to land on the floor itself and not just near
    // it.
    EXPECT_EQ(Pitch(), 1.f);

    popEvent.PlayAutoPitch();
    EXPECT_NEAR(Pitch(), 1.22f, 1e-5) << "the run starts over";
}

TEST_F(PopSoundPlayerTest, APopDuringTheGlideKeepsItsOwnPitch) {
    for (int pop = 1; pop <= 8; ++pop) popEvent.PlayAutoPitch();
    host.StepFrames(2, kStep);
    popEvent.PlayAutoPitch();
    // Longer than the six frames the glide had left, so a glide still running would have pulled
    // the pitch down to 1.
    host.StepFrames(10, kStep);
    EXPECT_NEAR(Pitch(), 1.22f, 1e-5);
}

TEST_F(PopSoundPlayerTest, PlayRestartsAtTheGivenPitchAndTheEventGoesSilentWithoutAPlayer) {
    popEvent.Play(1.5f);
    popEvent.Play(0.8f);
    ASSERT_EQ(host.Audio().Played().size(), 2u);
    EXPECT_EQ(host.Audio().Played()[1].pitch, 0.8f);
    EXPECT_EQ(host.Audio().SoundingCount(), 1) << "the second play restarts the clip";

    DestroyImmediate(&player->Owner());
    EXPECT_EQ(popEvent.Instance(), nullptr);
    popEvent.Play(1.f);
    popEvent.PlayAutoPitch();
    EXPECT_EQ(host.Audio().Played().size(), 2u);
}

}  // namespace
}  // namespace ly
