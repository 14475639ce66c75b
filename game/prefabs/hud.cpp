/*
 * Builds the top bar with the gold counter and the level number, a second canvas for flying coins,
 * and the menu bar with its two buttons. The gold icon links the first two: it is part of the
 * counter and also the target given to the coin generator. GoldView and LevelLabel are handed the
 * shared data objects, so no caller has to pass new values in. The fields are filled after the
 * components are added, which relies on the canvases being inactive until everything is wired.
 */
#include "game/prefabs/hud.h"

#include "foundation/money/dollar_fly_up.h"
#include "foundation/money/dollar_fly_up_generator.h"
#include "foundation/ui/gold_view.h"
#include "game/game_services.h"
#include "game/ui/ui_factory.h"
#include "platform/engine/asset.h"
#include "platform/engine/button.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/image.h"
#include "platform/engine/label.h"
#include "platform/engine/prefab.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "shell/text/text_format.h"

namespace ly::game {

const Template& CoinTemplate() {
    return AssetRegistry::Create<Template>("Coin", [] {
        auto root = GameObject::Create("Coin");
        root->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {56, 56});
        auto* image = root->AddComponent<Image>();
        image->sprite = Sprite::Load("pictures/icons/coin.png");
        // A coin flying over a button must not take the tap meant for the button.
        image->raycastTarget = false;
        root->AddComponent<DollarFlyUp>();
        return root;
    });
}

namespace {

// The level number follows the saved index: "Level {0}" with index + 1.
class LevelLabel : public Component {
public:
    Label* label = nullptr;
    SavedDataIntObject* levelIndex = nullptr;

protected:
    // Shows the value before listening, because the index may have changed while the label was
    // disabled and no event would tell of it. Both pointers must be set before the first enable.
    void OnEnable() override {
        Show();
        _subscription = levelIndex->OnDataObjectChanged.Listen([this] { Show(); });
    }
    // Dropping the subscription keeps the event from calling back into a label that is disabled or
    // about to go. The next enable makes a new one.
    void OnDisable() override { _subscription.Reset(); }

private:
    // The pattern is looked up on every call, so the label needs no stored copy of the text.
    void Show() { label->SetText(FormatText(Text("board.level"), {levelIndex->GetValueString()})); }
    Subscription _subscription;
};

}  // namespace

Hud BuildHud(Scene& scene, Camera* uiCamera) {
    GameServices& services = Services();
    Hud hud;
    hud.canvas = MakeCanvas(scene, "HudCanvas", kHudCanvasOrder);

    // The panel spans 20 to 280 from the left edge, the icon 24 to 96 and the text 90 to 260, so
    // both fit inside it. The panel is made first so that it lies behind them; the level panel
    // mirrors it at the right edge.
    MakeImage(hud.canvas, "GoldPanel", "pictures/ui/panel_header.png", {{0, 1}, {150, -70}, {260, 72}});
    Image* icon = MakeImage(hud.canvas, "GoldIcon", "pictures/icons/coin.png", {{0, 1}, {60, -70}, {72, 72}});
    hud.goldIcon = &icon->Owner();
    Label* goldText = MakeLabel(hud.canvas, "GoldText", "0", {{0, 1}, {175, -70}, {170, 56}}, 40);
    auto* goldView = goldText->Owner().AddComponent<Ui::GoldView>();
    goldView->target = services.gold;
    goldView->textView = goldText;
    hud.goldView = goldView;

    MakeImage(hud.canvas, "LevelPanel", "pictures/ui/panel_header.png", {{1, 1}, {-150, -70}, {260, 72}});
    Label* level = MakeLabel(hud.canvas, "LevelText", "", {{1, 1}, {-150, -70}, {230, 56}}, 38);
    auto* levelLabel = level->Owner().AddComponent<LevelLabel>();
    levelLabel->label = level;
    levelLabel->levelIndex = services.levelIndex;

    // Over the popups, so the coins a popup pays can be seen flying to the counter.
    hud.coinCanvas = MakeCanvas(scene, "CoinCanvas", kCoinCanvasOrder);
    // The generator needs the controller that announces the coins, the template to copy, the
    // interface camera and the icon to fly to. The coins belong to this canvas, while their target
    // lies on the other.
    GameObject* coins = MakeNode(hud.coinCanvas, "Coins");
    auto* generator = coins->AddComponent<DollarFlyUpGenerator>();
    generator->controller = services.dollarFlyUpController;
    generator->uiCamera = uiCamera;
    generator->template_ = &CoinTemplate();
    generator->target = hud.goldIcon;
    return hud;
}

GameObject* BuildMenuBar(Scene& scene, std::function<void()> openSkins, std::function<void()> openSettings) {
    GameObject* canvas = MakeCanvas(scene, "MenuCanvas", 10);
    // The two buttons are 270 wide and centred at -150 and 150, which leaves 30 between them.
    Button* skins = MakeButton(canvas, "Skins", "pictures/ui/button_blue.png", Text("skins.title"),
                               {{0.5f, 0}, {-150, 90}, {270, 88}}, std::move(openSkins));
    // A child of the button, set on its top left corner, so it moves with the button and partly
    // hangs over the edge.
    MakeImage(&skins->Owner(), "Icon", "pictures/icons/sparkles.png", {{0, 1}, {6, -4}, {52, 52}});
    Button* settings = MakeButton(canvas, "Settings", "pictures/ui/button_blue.png", Text("settings.title"),
                                  {{0.5f, 0}, {150, 90}, {270, 88}}, std::move(openSettings));
    MakeImage(&settings->Owner(), "Icon", "pictures/icons/settings.png", {{0, 1}, {6, -4}, {52, 52}});
    return canvas;
}

}  // namespace ly::game
