#include "platform/desktop/openal_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/engine.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

// OpenAL Soft's null output mixes on its own clock with no sound card, so voices really play.
class OpenAlAudioTest : public ::testing::Test {
protected:
    OpenAlAudioTest() {
        setenv("ALSOFT_DRIVERS", "null", 1);
        opened = audio.Open();
    }

    HeadlessHost host;  // the engine, for clips and the log
    OpenAlAudio audio;
    bool opened = false;
};

TEST_F(OpenAlAudioTest, VoicesPlayStopAndAreReleasedWhenDone) {
    ASSERT_TRUE(opened);
    AudioClip* click = AudioClip::Load("sounds/click.wav");
    ASSERT_GT(click->length, 0);
    VoiceId looped = audio.Play(*click, 0.5f, 1.5f, true);
    VoiceId once = audio.Play(*click, 1, 4, false);
    ASSERT_NE(looped, 0u);
    ASSERT_NE(once, looped);
    EXPECT_TRUE(audio.IsPlaying(looped));
    audio.SetPitch(looped, 0.5f);
    audio.SetVolume(looped, 0);

    // At four times the speed the one-shot is over in a quarter of its length.
    std::this_thread::sleep_for(std::chrono::duration<double>(click->length / 4 + 0.3));
    audio.Pump();
    EXPECT_FALSE(audio.IsPlaying(once));
    EXPECT_TRUE(audio.IsPlaying(looped));
    audio.PauseAll(true);
    audio.Pump();  // a held voice is not a finished one
    EXPECT_FALSE(audio.IsPlaying(looped));
    audio.PauseAll(false);
    EXPECT_TRUE(audio.IsPlaying(looped));
    audio.Stop(looped);
    EXPECT_FALSE(audio.IsPlaying(looped));
    audio.Stop(looped);  // twice is harmless
}

TEST_F(OpenAlAudioTest, AMissingSoundPlaysNothing) {
    ASSERT_TRUE(opened);
    LogCapture log;
    AudioClip* missing = AudioClip::Load("sounds/no_such_sound.wav");
    EXPECT_EQ(audio.Play(*missing, 1, 1, false), 0u);
    EXPECT_EQ(audio.Play(*missing, 1, 1, false), 0u);  // tried once, remembered as missing
    int reports = 0;
    for (const LogLine& line : log.Lines())
        reports += line.text.rfind("Cannot load sound sounds/no_such_sound.wav", 0) == 0;
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace ly
