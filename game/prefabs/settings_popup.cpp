/*
 * Builds the settings popup: a card of on/off rows for three saved flags, with a rate and a share
 * button below them. BuildSettingsPopup lists the rows, works out the card's height from their
 * number, opens the frame and has AddSwitchRow fill the card from the top. A SwitchView in each
 * row gets the saved flag and two ready-made faces. The flags belong to the game's services, so
 * the popup edits shared state and keeps no copy.
 */
#include <string>

#include "foundation/popup/popup.h"
#include "game/game_services.h"
#include "game/prefabs/popups.h"
#include "game/ui/ui_factory.h"
#include "shell/ui/plain_popups.h"
#include "shell/ui/switch_view.h"

namespace ly::game {

namespace {

constexpr float kRowHeight = 110;
// The gap is cut out of kRowHeight, so a row is 98 high and the rows stay 110 apart.
constexpr float kRowGap = 12;
constexpr float kCardMargin = 10;  // between the card's edge and what it holds
constexpr float kLinkButtonHeight = 88;

// The texts are plain pointers to literals, and value points at a flag owned by the services,
// which must outlive the popup.
struct SwitchRow {
    const char* name;
    const char* textId;
    SavedDataBoolObject* value;
    const char* onIcon;
    const char* offIcon;
};

struct SwitchFace {
    const char* name;
    const char* button;
    const char* icon;
    std::string word;
    bool lit;  // the "on" face: a white word; the "off" face's word is grey on grey
};

GameObject* AddSwitchFace(GameObject* parent, const SwitchFace& look) {
    GameObject* face = MakeNode(parent, look.name);
    MakeImage(face, "Back", look.button, {{0.5f, 0.5f}, {}, {170, 72}});
    MakeImage(face, "Icon", look.icon, {{0, 0.5f}, {34, 0}, {48, 48}});
    Label* label = MakeLabel(face, "Text", look.word, {{0.5f, 0.5f}, {22, 2}, {110, 50}}, 30,
                             look.lit ? Color::White() : Color::FromHex(0x4f4f4f));
    label->sizeGroup = "settings.switch";
    label->outline = look.lit;
    label->outlineColor = Color{0, 0, 0, 0.35f};
    return face;
}

void AddSwitchRow(GameObject* card, const SwitchRow& row, int index) {
    // Centre of the row, measured down from the card's top: -10 - 49 = -59 for the first, then
    // -169 and -279.
    const float rowY = -kCardMargin - (kRowHeight - kRowGap) / 2 - index * kRowHeight;
    Place rowPlace{{0.5f, 1}, {0, rowY}, {520, kRowHeight - kRowGap}};
    GameObject* node = MakeNode(card, row.name, &rowPlace);
    MakeImage(node, "Back", "", {{0.5f, 0.5f}, {}, rowPlace.size}, Color{1, 1, 1, 0.6f});
    MakeImage(node, "Icon", row.onIcon, {{0, 0.5f}, {55, 0}, {72, 72}});
    MakeLabel(node, "Name", Text(row.textId), {{0, 0.5f}, {220, 0}, {206, 50}}, 30, Color::FromHex(0x6b4a2b))
        ->sizeGroup = "settings.name";
    Button* button = MakeButton(node, "Switch", "", "", {{1, 0.5f}, {-95, 0}, {170, 72}});
    // The button's own image is made fully transparent, since the two faces beneath it draw the
    // look.
    button->Owner().GetComponent<Image>()->color = Color{1, 1, 1, 0};

    // The view needs the flag and both faces; a row without one of them would have nothing to read
    // or to show for that state.
    auto* view = button->Owner().AddComponent<SwitchView>();
    view->boolObject = row.value;
    view->onView = AddSwitchFace(
        &button->Owner(), {"On", "pictures/ui/button_green.png", row.onIcon, Text("settings.on"), true});
    view->offView = AddSwitchFace(
        &button->Owner(), {"Off", "pictures/ui/button_gray.png", row.offIcon, Text("settings.off"), false});
}

}  // namespace

Popup* BuildSettingsPopup(GameObject* canvas, const RateShareContent& links) {
    GameServices& services = Services();
    const SwitchRow rows[] = {
        {"Sound", "settings.sound", services.soundOn, "pictures/icons/sound_on.png",
         "pictures/icons/sound_off.png"},
        {"Music", "settings.music", services.musicOn, "pictures/icons/music.png",
         "pictures/icons/sound_off.png"},
        {"RedLine", "settings.red_line", services.turnOnRedLine, "pictures/icons/check.png",
         "pictures/icons/mark_x.png"},
    };
    // The count follows the array, so a new row makes the card taller without other changes.
    const int count = static_cast<int>(std::size(rows));
    // The three margins lie above the rows, between rows and link buttons, and below the buttons.
    // Three rows give 330 + 88 + 30 = 448.
    const float content = kRowHeight * count + kLinkButtonHeight + 3 * kCardMargin;
    PopupFrame frame =
        MakePopupFrame(canvas, "PopupSettings", Text("settings.title"), {600, content / kPanelCard.height});
    auto* popup = frame.root->AddComponent<PopupSetting>();
    for (int i = 0; i < count; ++i) AddSwitchRow(frame.card, rows[i], i);
    // The lambdas below copy these pointers, not the links reference, which may be gone by the
    // time of a tap. The configs themselves must outlive the popup.
    RateConfig* rate = links.rate;
    ShareConfig* share = links.share;
    const float linkY = kCardMargin + kLinkButtonHeight / 2;
    Button* rateButton =
        MakeButton(frame.card, "RateUs", "pictures/ui/button_orange.png", Text("rate.now"),
                   {{0.5f, 0}, {-130, linkY}, {240, kLinkButtonHeight}}, [rate] { rate->OpenRateLink(); });
    AddButtonIcon(*rateButton, "Icon", "pictures/icons/star.png");
    Button* shareButton =
        MakeButton(frame.card, "Share", "pictures/ui/button_blue.png", Text("share.button"),
                   {{0.5f, 0}, {130, linkY}, {240, kLinkButtonHeight}}, [share] { share->Share(); });
    AddButtonIcon(*shareButton, "Icon", "pictures/icons/globe.png");
    MakeButton(frame.panel, "Close", "pictures/ui/button_close.png", "", {{1, 1}, {-30, -30}, {72, 72}},
               [popup] { popup->Close(); });
    return popup;
}

}  // namespace ly::game
