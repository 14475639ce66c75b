/*
 * Checks audio sources against the headless host's recorder, which logs what was played and tracks
 * the voices still sounding, and checks the WAV and PNG header readers on real asset files. Time
 * moves only when a test steps the host, so sound endings can be tested without a device.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        click = AudioClip::Load("sounds/click.wav");
        source = host.ActiveScene().CreateRoot("sound")->AddComponent<AudioSource>();
    }
    HeadlessHost host;
    AudioClip* click = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ClipLengthComesFromTheWavHeader) {
    // Loose bounds: they catch a misread header without fixing the exact length of the file.
    ASSERT_GT(click->length, 0.01);
    EXPECT_LT(click->length, 5);
    LogCapture log;
    EXPECT_EQ(AudioClip::Load("sounds/none.wav")->length, 0);
    EXPECT_TRUE(log.ContainsText("sounds/none.wav"));
}

TEST_F(AudioSourceTest, RecorderSeesEveryPlayWithVolumeAndPitch) {
    source->clip = click;
    source->SetVolume(0.5f);
    source->SetPitch(1.25f);
    source->Play();
    source->PlayOneShot(click, 0.4f);
    ASSERT_EQ(host.Audio().Played().size(), 2u);
    const PlayedSound& own = host.Audio().Played()[0];
    EXPECT_EQ(own.clip, "sounds/click.wav");
    EXPECT_FLOAT_EQ(own.volume, 0.5f);
    EXPECT_FLOAT_EQ(own.pitch, 1.25f);
    // 0.5 from the source times 0.4 from the call gives 0.2.
    EXPECT_FLOAT_EQ(host.Audio().Played()[1].volume, 0.2f) << "one-shot volume scales the source's";
    EXPECT_EQ(host.Audio().CountOf("sounds/click.wav"), 2);

    source->SetPitch(2);
    EXPECT_FLOAT_EQ(host.Audio().Voice(own.voice)->pitch, 2) << "the playing voice follows the source";
    source->SetMute(true);
    EXPECT_FLOAT_EQ(host.Audio().Voice(own.voice)->volume, 0);
}

TEST_F(AudioSourceTest, ASoundEndsAfterItsLengthOverPitchAndALoopWhenStopped) {
    source->clip = click;
    source->SetPitch(2);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // At pitch 2 the sound takes half its length; the extra 0.05 s covers frame rounding.
    host.StepSeconds(click->length / 2 + 0.05);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    // Three lengths at pitch 2 are six passes, so only a loop can still be playing.
    host.StepSeconds(click->length * 3);
    EXPECT_TRUE(source->IsPlaying());
    source->PlayOneShot(click);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(host.Audio().SoundingCount(), 1) << "Stop leaves one-shots alone";

    source->Owner().SetActive(false);
    EXPECT_EQ(host.Audio().SoundingCount(), 0) << "disabling silences everything";
}

TEST(AudioWithoutBackendTest, PlayingWithNoDeviceDoesNothing) {
    // Without a host there must be no backend, or the calls below would not test the silent case.
    ASSERT_EQ(Audio::Backend(), nullptr);
    AudioSource source;
    source.clip = AudioClip::Load("sounds/click.wav");
    source.Play();
    source.PlayOneShot(source.clip);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AssetFilesTest, PngHeaderGivesThePictureSize) {
    auto size = ReadPngSize(AssetFiles::Resolve("fonts/../pictures/icons/coin.png"));
    ASSERT_TRUE(size);
    EXPECT_GT(size->width, 0);
    Sprite* coin = Sprite::Load("pictures/icons/coin.png");
    EXPECT_EQ(coin->pixelSize, (Vector2{float(size->width), float(size->height)}));
    EXPECT_EQ(Sprite::Load("pictures/icons/coin.png"), coin) << "one sprite per path";
    // Both files exist, so it is the header check that turns them down, not a failed open.
    EXPECT_FALSE(ReadPngSize(AssetFiles::Resolve("sounds/click.wav")));
    EXPECT_FALSE(ReadWavInfo(AssetFiles::Resolve("pictures/icons/coin.png")));
}

}  // namespace
}  // namespace ly
