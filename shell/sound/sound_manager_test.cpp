/*
 * Runs the sound manager, its event asset, the volume control and the hook player on a headless
 * host, with the switches backed by a fake store. Most checks play through the event and then look
 * at the host's record of plays, at the voice behind a play or at the source itself. A switch
 * change has to reach sounds already playing as well as those started later, and a listener has to
 * be gone once its owner is inactive or destroyed.
 */
#include "shell/sound/sound_manager.h"

#include <gtest/gtest.h>

#include "foundation/saved/fake_data_storage.h"
#include "platform/engine/asset.h"
#include "platform/headless/headless_host.h"
#include "shell/sound/sound_player.h"
#include "shell/sound/sound_volume_control.h"

namespace ly {
namespace {

struct SoundTest : ::testing::Test {
    HeadlessHost host;
    FakeDataStorage& store = AssetRegistry::Create<FakeDataStorage>("Settings");
    // Switch takes the address of store, so store must be declared, and thereby built, before the
    // two switches.
    SavedDataBoolObject& soundOn = Switch("SoundOn");
    SavedDataBoolObject& musicOn = Switch("MusicOn");
    SoundManagerEvent& soundEvent = AssetRegistry::Create<SoundManagerEvent>("SoundManagerEvent");
    AudioClip* music = Clip("music.wav");
    AudioClip* yardMusic = Clip("yard.wav");
    AudioClip* click = Clip("click.wav");

    SavedDataBoolObject& Switch(const std::string& key) {
        auto& value = AssetRegistry::Create<SavedDataBoolObject>(key);
        value.sourceData.objTarget = &store;
        value.dataKey = key;
        // With nothing saved yet a switch reads as on, so a test has to turn it off to get
        // silence.
        value.defaultValue = true;
        return value;
    }
    static AudioClip* Clip(const std::string& path) {
        auto& clip = AssetRegistry::Create<AudioClip>("clip:" + path);
        clip.path = path;
        clip.length = 1;
        return &clip;
    }
    // Fully wired but in no scene yet, so a test can call the manager before its creation hook has
    // run.
    std::unique_ptr<GameObject> DetachedManager() {
        auto object = GameObject::Create("SoundManager");
        auto* manager = object->AddComponent<SoundManager>();
        manager->soundManagerEvent = &soundEvent;
        manager->soundOnSwitch = &soundOn;
        manager->musicOnSwitch = &musicOn;
        return object;
    }
    SoundManager* PlacedManager() {
        return host.ActiveScene().AddRoot(DetachedManager())->GetComponent<SoundManager>();
    }
    // Follows a play, counted from 0, to its voice and reads the volume that voice has now. The
    // entry in Played keeps the volume the play started with.
    float VolumeOf(std::size_t play) {
        return host.Audio().Voice(host.Audio().Played().at(play).voice)->volume;
    }
};

TEST_F(SoundTest, MusicSwitchReachesEveryLoopPlayingAndLoopsStartedLater) {
    PlacedManager();
    AudioSource* first = soundEvent.PlayLoop(music);
    AudioSource* second = soundEvent.PlayLoop(yardMusic);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    EXPECT_TRUE(first->IsPlaying() && first->loop);

    musicOn.SetValue(false);
    EXPECT_EQ(VolumeOf(0), 0.f);
    EXPECT_EQ(VolumeOf(1), 0.f);
    // Started while the switch is already off: no further change will come, so the loop has to
    // take its volume from the manager's current setting.
    AudioSource* third = soundEvent.PlayLoop(Clip("spin.wav"));
    EXPECT_EQ(third->Volume(), 0.f);
    EXPECT_EQ(host.Audio().Played().back().volume, 0.f) << "starts silent, not silenced after";

    musicOn.SetValue(true);
    EXPECT_EQ(VolumeOf(0), 1.f);
    EXPECT_EQ(third->Volume(), 1.f);
}

TEST_F(SoundTest, SameLoopTwiceUsesOneSourceAndStopsByClipOrSource) {
    auto* manager = PlacedManager();
    AudioSource* source = soundEvent.PlayLoop(music);
    EXPECT_EQ(soundEvent.PlayLoop(music), source);
    EXPECT_EQ(manager->LoopDict.size(), 1u);
    EXPECT_EQ(host.Audio().SoundingCount(), 1) << "the second play restarts the same voice";

    soundEvent.StopLoop(music);
    EXPECT_FALSE(source->IsPlaying());
    soundEvent.PlayLoop(music);
    soundEvent.StopLoop(source);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(soundEvent.PlayLoop(music), source) << "stopped loops stay in the dictionary";
}

TEST_F(SoundTest, EffectsOverlapAndFollowTheSoundSwitch) {
    // Switched off before the manager exists, so the silence has to come from the value Init reads
    // and not from a change it hears.
    soundOn.SetValue(false);
    PlacedManager();
    soundEvent.PlayEffect(click);
    EXPECT_EQ(host.Audio().Played().back().volume, 0.f);

    soundOn.SetValue(true);
    soundEvent.PlayEffect(click);
    soundEvent.PlayEffect(click);
    // The silent click counts too: a play at volume 0 is recorded and keeps sounding like the two
    // audible ones.
    EXPECT_EQ(host.Audio().CountOf("click.wav"), 3);
    EXPECT_EQ(host.Audio().Played().back().volume, 1.f);
    EXPECT_EQ(host.Audio().SoundingCount(), 3);
}

TEST_F(SoundTest, PlayEffectBeforeCreationInitialisesAndPlays) {
    auto object = DetachedManager();
    // The effect has to trigger Init by itself, which also registers the manager in the event.
    object->GetComponent<SoundManager>()->PlayEffect(click);
    EXPECT_EQ(host.Audio().CountOf("click.wav"), 1);
    EXPECT_EQ(soundEvent.SoundManager(), object->GetComponent<SoundManager>());

    // Placing it later runs the creation hook again without a second subscription.
    SoundManager* manager = host.ActiveScene().AddRoot(std::move(object))->GetComponent<SoundManager>();
    // One listener and one source show that the second run of Init returned early and set nothing
    // up twice.
    EXPECT_EQ(soundOn.OnDataChanged.Count(), 1u);
    EXPECT_EQ(manager->Owner().GetComponents<AudioSource>().size(), 1u);
}

TEST_F(SoundTest, WithoutAManagerTheEventIsSilent) {
    EXPECT_EQ(soundEvent.PlayLoop(music), nullptr);
    soundEvent.PlayEffect(click);
    soundEvent.StopLoop(music);

    auto* manager = PlacedManager();
    // Destruction has to clear the event's pointer and drop both switch listeners, or the calls
    // below would use a dead object.
    DestroyImmediate(&manager->Owner());
    EXPECT_EQ(soundEvent.SoundManager(), nullptr);
    soundEvent.PlayEffect(click);
    musicOn.SetValue(false);  // must not reach the destroyed manager
    // Covers both silent phases, before the manager was placed and after it was destroyed.
    EXPECT_TRUE(host.Audio().Played().empty());
}

TEST_F(SoundTest, VolumeControlFollowsItsSwitchWhileActive) {
    auto* object = host.ActiveScene().CreateRoot("yard");
    // Inactive while the control is added, so its switch and source can be set before OnEnable
    // first runs.
    object->SetActive(false);
    auto* control = object->AddComponent<SoundVolumeControl>();
    control->switchBool = &soundOn;
    control->source = object->AddComponent<AudioSource>();
    // Nobody listens yet, so the control has to pick this value up by reading the switch when it
    // is activated.
    soundOn.SetValue(false);

    object->SetActive(true);
    EXPECT_EQ(control->source->Volume(), 0.f);
    soundOn.SetValue(true);
    EXPECT_EQ(control->source->Volume(), 1.f);

    object->SetActive(false);
    soundOn.SetValue(false);
    EXPECT_EQ(control->source->Volume(), 1.f) << "not followed while inactive";
    // Activation subscribes again and reads the switch, which catches up with the change missed
    // while inactive.
    object->SetActive(true);
    EXPECT_EQ(control->source->Volume(), 0.f);
    // After two activations and one deactivation a single listener is left, so OnDisable released
    // the first one.
    EXPECT_EQ(soundOn.OnDataChanged.Count(), 1u);
}

TEST_F(SoundTest, SoundPlayerFiresItsHooksAtEachLifeMoment) {
    std::vector<std::string> fired;
    auto object = GameObject::Create("popup");
    auto* player = object->AddComponent<SoundPlayer>();
    // The hooks are bound before the object is placed, because placing it already raises the first
    // two.
    player->onCreated.Subscribe([&] { fired.push_back("created"); });
    player->onActivated.Subscribe([&] { fired.push_back("activated"); });
    player->onDeactivated.Subscribe([&] { fired.push_back("deactivated"); });
    player->onDestroyed.Subscribe([&] { fired.push_back("destroyed"); });
    GameObject* placed = host.ActiveScene().AddRoot(std::move(object));
    placed->SetActive(false);
    placed->SetActive(true);
    // Destroying an active object disables it first, which is why a second "deactivated" comes
    // before "destroyed".
    DestroyImmediate(placed);
    EXPECT_EQ(fired, (std::vector<std::string>{"created", "activated", "deactivated", "activated",
                                               "deactivated", "destroyed"}));
}

}  // namespace
}  // namespace ly
