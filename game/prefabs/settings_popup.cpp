#include "foundation/popup/popup.h"
#include "game/game_services.h"
#include "game/prefabs/popups.h"
#include "game/ui/ui_factory.h"
#include "shell/ui/plain_popups.h"
#include "shell/ui/switch_view.h"

namespace ly::game {

namespace {

constexpr float kRowHeight = 110;

struct SwitchRow {
    const char* name;
    const char* textId;
    SavedDataBoolObject* value;
    const char* onIcon;
    const char* offIcon;
};

// One face of the switch: its picture, its colour and its word.
GameObject* AddSwitchFace(GameObject* parent, const char* name, const char* button, const char* icon,
                          const std::string& word) {
    GameObject* face = MakeNode(parent, name);
    MakeImage(face, "Back", button, {{0.5f, 0.5f}, {}, {170, 72}});
    MakeImage(face, "Icon", icon, {{0, 0.5f}, {34, 0}, {48, 48}});
    Label* label = MakeLabel(face, "Text", word, {{0.5f, 0.5f}, {22, 2}, {110, 50}}, 30);
    label->outline = true;
    label->outlineColor = Color{0, 0, 0, 0.35f};
    return face;
}

void AddSwitchRow(GameObject* panel, const SwitchRow& row, int index) {
    Place rowPlace{{0.5f, 1}, {0, -150 - index * kRowHeight}, {520, kRowHeight - 12}};
    GameObject* node = MakeNode(panel, row.name, &rowPlace);
    MakeImage(node, "Back", "", {{0.5f, 0.5f}, {}, rowPlace.size}, Color{1, 1, 1, 0.6f});
    MakeImage(node, "Icon", row.onIcon, {{0, 0.5f}, {55, 0}, {72, 72}});
    MakeLabel(node, "Name", Text(row.textId), {{0, 0.5f}, {215, 0}, {220, 50}}, 30, Color::FromHex(0x6b4a2b));
    Button* button = MakeButton(node, "Switch", "", "", {{1, 0.5f}, {-95, 0}, {170, 72}});
    button->Owner().GetComponent<Image>()->color = Color{1, 1, 1, 0};

    auto* view = button->Owner().AddComponent<SwitchView>();
    view->boolObject = row.value;
    view->onView = AddSwitchFace(&button->Owner(), "On", "pictures/ui/button_green.png", row.onIcon,
                                 Text("settings.on"));
    view->offView = AddSwitchFace(&button->Owner(), "Off", "pictures/ui/button_gray.png", row.offIcon,
                                  Text("settings.off"));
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
    const int count = static_cast<int>(std::size(rows));
    PopupFrame frame =
        MakePopupFrame(canvas, "PopupSettings", Text("settings.title"), {600, 300 + kRowHeight * count});
    auto* popup = frame.root->AddComponent<PopupSetting>();
    for (int i = 0; i < count; ++i) AddSwitchRow(frame.panel, rows[i], i);
    RateConfig* rate = links.rate;
    ShareConfig* share = links.share;
    Button* rateButton = MakeButton(frame.panel, "RateUs", "pictures/ui/button_orange.png", Text("rate.now"),
                                    {{0.5f, 0}, {-135, 80}, {250, 88}}, [rate] { rate->OpenRateLink(); });
    MakeImage(&rateButton->Owner(), "Icon", "pictures/icons/star.png", {{0, 1}, {6, -4}, {52, 52}});
    Button* shareButton =
        MakeButton(frame.panel, "Share", "pictures/ui/button_blue.png", Text("share.button"),
                   {{0.5f, 0}, {135, 80}, {250, 88}}, [share] { share->Share(); });
    MakeImage(&shareButton->Owner(), "Icon", "pictures/icons/globe.png", {{0, 1}, {6, -4}, {52, 52}});
    MakeButton(frame.panel, "Close", "pictures/ui/button_close.png", "", {{1, 1}, {-30, -30}, {72, 72}},
               [popup] { popup->Close(); });
    return popup;
}

}  // namespace ly::game
