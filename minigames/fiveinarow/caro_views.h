#pragma once
// The five-in-a-row mini-game around its board: the root that opens it (tutorial first, then the
// game), the status and difficulty displays, the board frame and backdrop squares, and the
// tutorial and game-end popups.

#include <vector>

#include "connect/controller/i_mini_game.h"
#include "foundation/money/dollar_fly_up_controller.h"
#include "foundation/pool/pooler.h"
#include "foundation/popup/popup.h"
#include "foundation/popup/popup_event.h"
#include "foundation/save/i_data_storage.h"
#include "foundation/saved/money_store_object.h"
#include "minigames/fiveinarow/caro_types.h"
#include "platform/engine/animator.h"
#include "platform/engine/asset.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/label.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/math.h"
#include "platform/engine/prefab.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/routine.h"
#include "platform/engine/screen.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace ly {

namespace Caro::Popups {
// Shown each time the game starts until the player asks not to see it again.
class PopupTutorial : public Popup {
public:
    IDataStorage* dataStore = nullptr;

    bool DontShowAgain() { return dataStore->GetCheckedData("DontShowTutorialCaro", false); }
    void SetDontShowAgain(bool value) { dataStore->SetData("DontShowTutorialCaro", value); }
    using Popup::Open;
    void Open(std::function<void()> callBack);
    void TriggerDontShow();
    void Close() override;

private:
    std::function<void()> _callBack;
};

class PopupGameEnd : public Popup {};
}  // namespace Caro::Popups

class CaroGame : public Component, public IMiniGame {
public:
    Caro::Popups::PopupTutorial* popupTutorial = nullptr;
    Hook<> actionOnActivate;
    Hook<> actionStartGame;
    DollarFlyUpController* goldFlyUpController = nullptr;
    MoneyStoreObject* moneyStoreObject = nullptr;
    PopupEvent* popupEvent = nullptr;
    int bonusWin = 150;

    GameObject& SceneObject() override { return Owner(); }
    // The win's prize through the double-gift popup, then 15 coins to the gold counter.
    void GenerateGoldWhenUserWin();

protected:
    void OnEnable() override;
};

namespace Caro {

class StatusView : public Component {
public:
    enum class Status { Playing = 0, XWin = 1, OWin = 2, Draw = 3 };
    std::vector<GameObject*> groupPlaying, groupXWin, groupYWin, groupDraw;
    void Show(Status status);
};

class DifficultView : public Component {
public:
    struct DifficultItem {
        caro::Difficult difficult;
        GameObject* item;
    };
    std::vector<DifficultItem> items;
    void Setup(caro::Difficult difficult);
};

class BackgroundBorderView : public Component {
public:
    std::vector<SpriteRenderer*> spriteRenderers;
    // How far the frame reaches past the board on each side, so that the outer squares have an edge.
    float margin = 0;
    void Setup(Vector2 center, Vector2 size);
    void Hide() { Owner().SetActive(false); }
};

namespace BackgroundView {
class CellView : public ObjPooler {
public:
    void Setup(Vector2Int position);
};

class BackgroundView : public Component {
public:
    const Template* cellTemplate = nullptr;
    void Setup(int gridSize);

private:
    Pooler _pooler;
};
}  // namespace BackgroundView

}  // namespace Caro
}  // namespace ly
