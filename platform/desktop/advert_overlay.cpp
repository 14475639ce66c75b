/*
 * Builds the simulated advert once as a tree of interface objects, then shows and hides it by
 * switching its root on and off. Show stores the request and starts the countdown, Update runs it
 * down, and Earn fires the reward at zero; both buttons lead to End, which hides the overlay and
 * reports the close. The time remaining decides which button is visible, and the root's active
 * flag is what marks the overlay as busy.
 */
#include "platform/desktop/advert_overlay.h"

#include <cmath>
#include <utility>

#include "platform/engine/button.h"
#include "platform/engine/canvas.h"
#include "platform/engine/game_object.h"
#include "platform/engine/image.h"
#include "platform/engine/label.h"
#include "platform/engine/math.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"

namespace ly {
namespace {

Label* AddLabel(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                Color color) {
    GameObject* object = parent.CreateChild(name);
    object->AddComponent<RectTransform>()->Stretch();
    auto* label = object->AddComponent<Label>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

Button* AddButton(GameObject& parent, const std::string& name, const std::string& text, Color fill,
                  Color ink) {
    GameObject* object = parent.CreateChild(name);
    // Skip and Close share this same place, which works because RefreshCountdown keeps only one of
    // them active.
    object->AddComponent<RectTransform>()->Place({1, 1}, {-120, -80}, {190, 84});
    object->AddComponent<Image>()->color = fill;
    auto* button = object->AddComponent<Button>();
    AddLabel(*object, "Text", text, 36, ink)->bold = true;
    return button;
}

}  // namespace

// The texts count only when the overlay is built; while it exists, later calls return it
// unchanged.
AdvertOverlay& AdvertOverlay::Instance(const AdvertOverlayTexts& texts) {
    // A handle: tearing the engine down between runs destroys the object with its scene.
    static Handle<AdvertOverlay> overlay;
    if (!overlay) {
        GameObject* root = SceneManager::PersistentScene().CreateRoot("AdvertSimulatorOverlay");
        overlay = root->AddComponent<AdvertOverlay>();
        overlay->Build(texts);
        // Hidden from the start, since an active root would make Showing() true and Show refuse
        // the first advert.
        root->SetActive(false);
    }
    return *overlay;
}

void AdvertOverlay::Build(const AdvertOverlayTexts& texts) {
    GameObject& root = Owner();
    root.AddComponent<Canvas>()->sortingOrder = kSortingOrder;

    // The backdrop takes every pointer, so nothing of the game can be pressed through the advert.
    GameObject* backdrop = root.CreateChild("Backdrop");
    backdrop->AddComponent<RectTransform>()->Stretch();
    backdrop->AddComponent<Image>()->color = {0.04f, 0.05f, 0.09f, 0.97f};

    GameObject* creative = root.CreateChild("Creative");
    creative->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 40}, {600, 640});
    creative->AddComponent<Image>()->color = Color::FromHex(0x2f6fd6);
    AddLabel(*creative, "Title", texts.title, 52, Color::White())->bold = true;

    GameObject* countdown = root.CreateChild("Countdown");
    countdown->AddComponent<RectTransform>()->Place({0.5f, 0}, {0, 220}, {640, 70});
    _countdown = countdown->AddComponent<Label>();
    _countdown->fontSize = 40;
    _countdownText = texts.countdown;

    _skip = AddButton(root, "Skip", texts.skip, {1, 1, 1, 0.22f}, Color::White());
    _skip->onClick.Bind([this] { End(); });
    _close = AddButton(root, "Close", texts.close, Color::White(), Color::FromHex(0x1b1f2a));
    _close->onClick.Bind([this] { End(); });
}

bool AdvertOverlay::Show(Request request) {
    if (Showing()) return false;
    _request = std::move(request);
    // An advert without a reward ignores countdownSeconds and offers Close at once.
    _remaining = _request.rewarded ? _request.countdownSeconds : 0;
    Owner().SetActive(true);
    // With no countdown the reward is earned inside this call, so onEarned can run before Show
    // returns.
    if (_request.rewarded && _remaining <= 0)
        Earn();
    else
        RefreshCountdown();
    return true;
}

void AdvertOverlay::Update() {
    // Nothing to count, or already earned; without this, Earn would run again every frame.
    if (_remaining <= 0) return;
    _remaining -= Time::UnscaledDeltaTime();
    if (_remaining <= 0)
        Earn();
    else
        RefreshCountdown();
}

void AdvertOverlay::RefreshCountdown() {
    bool counting = _remaining > 0;
    _skip->Owner().SetActive(counting);
    _close->Owner().SetActive(!counting);
    _countdown->Owner().SetActive(counting);
    if (!counting) return;
    // Works on a copy, so the placeholder is still there for the next refresh.
    std::string text = _countdownText;
    // Rounds up, so 2.3 seconds left reads 3 and the last 0.4 reads 1; zero is never displayed. A
    // text without the placeholder is shown as it is.
    if (auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(static_cast<int>(std::ceil(_remaining))));
    _countdown->SetText(text);
}

void AdvertOverlay::Earn() {
    _remaining = 0;
    RefreshCountdown();
    // Emptied before the call, so one request earns at most once.
    if (auto earned = std::exchange(_request.onEarned, nullptr)) earned();
}

void AdvertOverlay::End() {
    if (!Showing()) return;
    Owner().SetActive(false);
    // The whole request is cleared, which drops an unearned reward when Skip was pressed. Hiding
    // and clearing come before the callback, so it may show the next advert straight away.
    auto closed = std::exchange(_request, {}).onClosed;
    _remaining = 0;
    if (closed) closed();
}

}  // namespace ly
