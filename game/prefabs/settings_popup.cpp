#include "foundation/popup/popup.h"
#include "foundation/ui/saved_switch_view.h"
#include "game/game_services.h"
#include "game/prefabs/popups.h"
#include "game/ui/ui_factory.h"

namespace ly::game {

namespace {

class PopupSettings : public Popup {};

constexpr float kRowHeight = 110;

struct SwitchRow {
    const char* name;
    const char* textId;
    SavedDataBoolObject* value;
    const char* onIcon;
    const char* offIcon;
};

void AddSwitchRow(GameObject* panel, const SwitchRow& row, int index) {
    Place rowPlace{{0.5f, 1}, {0, -150 - index * kRowHeight}, {520, kRowHeight - 12}};
    GameObject* node = MakeNode(panel, row.name, &rowPlace);
    MakeImage(node, "Back", "", {{0.5f, 0.5f}, {}, rowPlace.size}, Color{1, 1, 1, 0.6f});
    Image* icon = MakeImage(node, "Icon", row.onIcon, {{0, 0.5f}, {55, 0}, {72, 72}});
    MakeLabel(node, "Name", Text(row.textId), {{0, 0.5f}, {215, 0}, {220, 50}}, 30, Color::FromHex(0x6b4a2b));
    Button* button = MakeButton(node, "Switch", "pictures/ui/button_blue.png", Text("button.ok"),
                                {{1, 0.5f}, {-95, 0}, {170, 72}});

    auto* view = node->AddComponent<Ui::SavedSwitchView>();
    view->target = row.value;
    view->stateText = button->Owner().GetComponentInChildren<Label>(true);
    view->stateImage = icon;
    view->onText = Text("settings.on");
    view->offText = Text("settings.off");
    view->onSprite = Sprite::Load(row.onIcon);
    view->offSprite = Sprite::Load(row.offIcon);
    button->onClick.Bind([view] { view->Flip(); });
}

}  // namespace

Popup* BuildSettingsPopup(GameObject* canvas) {
    GameServices& services = Services();
    const SwitchRow rows[] = {
        {"Sound", "settings.sound", services.soundOn, "pictures/icons/sound_on.png", "pictures/icons/sound_off.png"},
        {"Music", "settings.music", services.musicOn, "pictures/icons/music.png", "pictures/icons/sound_off.png"},
        {"RedLine", "settings.red_line", services.turnOnRedLine, "pictures/icons/check.png", "pictures/icons/mark_x.png"},
    };
    const int count = static_cast<int>(std::size(rows));
    PopupFrame frame = MakePopupFrame(canvas, "PopupSettings", Text("settings.title"), {600, 190 + kRowHeight * count});
    auto* popup = frame.root->AddComponent<PopupSettings>();
    for (int i = 0; i < count; ++i) AddSwitchRow(frame.panel, rows[i], i);
    MakeButton(frame.panel, "Close", "pictures/ui/button_close.png", "", {{1, 1}, {-30, -30}, {72, 72}},
               [popup] { popup->Close(); });
    return popup;
}

}  // namespace ly::game
