/*
 * Builds the scene's long-running helpers: sound, music, the back key and the toasts. Features
 * reach them through shared event objects from Services(), so they need no pointers to these
 * components. The shell is returned inactive, which lets the caller add more components before
 * activating it, and the toast canvas is likewise left for the caller to show.
 */
#include "game/scenes/shell_objects.h"

#include "game/game_services.h"
#include "game/ui/ui_factory.h"
#include "platform/engine/asset.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/image.h"
#include "platform/engine/prefab.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "shell/sound/pop_sound_player.h"
#include "shell/sound/sound_manager.h"
#include "shell/sound/sound_player.h"
#include "shell/sound/sound_volume_control.h"
#include "shell/startup/back_utilities.h"
#include "shell/startup/popup_confirm_quit.h"
#include "shell/toast/toast_controller.h"
#include "shell/toast/toast_message_view.h"
#include "shell/toast/toast_view.h"

namespace ly::game {

namespace {

// Gives each pop event its own child with its own audio source, so the two players do not share
// playback state. The sound switch is wired to that source separately.
void AddPopPlayer(GameObject* shell, const std::string& name, PopSoundPlayerEvent* event) {
    GameObject* node = shell->CreateChild(name);
    auto* source = node->AddComponent<AudioSource>();
    source->clip = AudioClip::Load("sounds/pop.wav");
    auto* player = node->AddComponent<PopSoundPlayer>();
    player->eventObject = event;
    player->source = source;
    auto* mute = node->AddComponent<SoundVolumeControl>();
    mute->switchBool = Services().soundOn;
    mute->source = source;
}

// The lambda builds the message's object tree and hands over ownership by returning the root. The
// view keeps a plain pointer to the label, which is a child of that same root.
const Template& ToastMessageTemplate() {
    return AssetRegistry::Create<Template>("ToastMessage", [] {
        auto root = GameObject::Create("ToastMessage");
        root->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {640, 170});
        auto* back = root->AddComponent<Image>();
        back->sprite = Sprite::Load("pictures/ui/toast.png");
        // A toast is only shown, so its picture is kept from catching touches meant for the
        // controls beneath it.
        back->raycastTarget = false;
        auto* view = root->AddComponent<ToastMessageView>();
        // Up to five lines: the longer messages tell where a file is.
        view->textView = MakeLabel(root.get(), "Text", "", {{0.5f, 0.5f}, {}, {590, 150}}, 22);
        view->textView->wrap = true;
        view->showTime = 2.2f;
        view->secondsPerCharacter = 0.06f;
        return root;
    });
}

}  // namespace

// The quit popup must exist already and outlive the shell, as the back key's callback keeps a
// plain pointer to it.
GameObject* BuildShellObjects(Scene& scene, PopupConfirmQuit* quitPopup) {
    GameServices& services = Services();
    GameObject* shell = scene.CreateRoot("Shell");
    shell->SetActive(false);
    auto* sound = shell->AddComponent<SoundManager>();
    sound->soundManagerEvent = services.soundManagerEvent;
    sound->soundOnSwitch = services.soundOn;
    sound->musicOnSwitch = services.musicOn;

    AudioClip* music = AudioClip::Load("sounds/music_loop.wav");
    auto* musicPlayer = shell->AddComponent<SoundPlayer>();
    SoundManagerEvent* soundEvent = services.soundManagerEvent;
    // Music follows the shell's state: activating the player starts the loop and deactivating it
    // stops the same clip. Both callbacks capture the event and the clip by value, not the locals
    // by reference.
    musicPlayer->onActivated.Bind([soundEvent, music] { soundEvent->PlayLoop(music); });
    musicPlayer->onDeactivated.Bind([soundEvent, music] { soundEvent->StopLoop(music); });

    AddPopPlayer(shell, "PopSoundPlayer", services.popSoundPlayerEvent);
    AddPopPlayer(shell, "PopSoundFadeInPlayer", services.popSoundFadeInPlayerEvent);

    auto* back = shell->AddComponent<BackUtilities>();
    back->showPopupConfirmQuit.Bind([quitPopup] { quitPopup->Open(); });
    AdsManager* adverts = services.adsManager;
    // Reports the back key as taken while a rewarded advert is showing. With no adverts manager
    // the answer is false.
    back->keyTakenElsewhere = [adverts] { return adverts && adverts->RewardShowing(); };
    return shell;
}

GameObject* BuildToastCanvas(Scene& scene) {
    GameObject* canvas = MakeCanvas(scene, "ToastCanvas", 40);
    GameObject* anchor = MakeNode(canvas, "ToastAnchor");
    anchor->GetTransform().SetLocalPosition({0, -380, 0});
    auto* view = canvas->AddComponent<ToastView>();
    // The view gets the template, not a live message, and the anchor node marks the place for its
    // messages.
    view->toastMessageView = &ToastMessageTemplate();
    view->anchor = anchor;
    auto* controller = canvas->AddComponent<ToastController>();
    // Requests arrive through this shared event, and the controller has the view to show them
    // with, so code that raises a toast needs only the event.
    controller->toastEvent = Services().toastEvent;
    controller->toastView = view;
    return canvas;
}

}  // namespace ly::game
