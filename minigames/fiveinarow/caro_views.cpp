/*
 * Starts the mini-game, pays out a win and drives its simple displays. Enabling CaroGame fires
 * actionOnActivate and hands the tutorial popup a callback that fires actionStartGame, whether the
 * popup is shown or skipped. A win is paid through the double-gift popup if one is found, and
 * straight to the gold counter if not. The views only show the values passed to them.
 */
#include "minigames/fiveinarow/caro_views.h"

#include "foundation/popup/popup_manager.h"
#include "platform/engine.h"
#include "rewards/gifts/popup_gift_double.h"

namespace ly {

namespace {

constexpr int kWinCoins = 15;

}  // namespace

// When the player has opted out, the callback runs at once, inside this call, and the popup stays
// closed.
void Caro::Popups::PopupTutorial::Open(std::function<void()> callBack) {
    if (!DontShowAgain()) {
        _callBack = std::move(callBack);
        Popup::Open();
    } else if (callBack) {
        callBack();
    }
}

// Leaves through Close, so the waiting callback still runs and the game starts.
void Caro::Popups::PopupTutorial::TriggerDontShow() {
    SetDontShowAgain(true);
    Close();
}

void Caro::Popups::PopupTutorial::Close() {
    Popup::Close();
    // The member is emptied before the call, so a second Close does not run the callback again and
    // the callback may itself open the popup with a new one.
    std::function<void()> callBack = std::move(_callBack);
    _callBack = nullptr;
    if (callBack) callBack();
}

void CaroGame::OnEnable() {
    actionOnActivate.Invoke();
    // The callback can wait in the popup for a long time, so it holds a handle and tests it before
    // use.
    Handle<CaroGame> self(this);
    popupTutorial->Open([self] {
        if (self) self->actionStartGame.Invoke();
    });
}

void CaroGame::GenerateGoldWhenUserWin() {
    DollarFlyUpController* coins = goldFlyUpController;
    MoneyStoreObject* gold = moneyStoreObject;
    auto shower = [coins, gold](float each) {
        return [coins, gold, each] {
            auto pay = [gold, each] {
                if (gold) gold->SetMoney(gold->Money() + each);
            };
            // Without the coin effect the 15 payments are made at once, adding up to 15 times
            // `each`.
            if (coins)
                coins->Generate({0.5f, 0.5f, 0}, kWinCoins, 0, nullptr, pay);
            else
                for (int i = 0; i < kWinCoins; ++i) pay();
        };
    };
    // A bonus of 150 makes 10 per coin; the doubled shower below uses 20, which is 300 over 15
    // payments.
    float each = static_cast<float>(bonusWin) / kWinCoins;
    PopupManager* manager = popupEvent ? popupEvent->GetPopupManager() : nullptr;
    PopupGiftDouble* popup = manager ? manager->GetPopup<PopupGiftDouble>() : nullptr;
    if (!popup) {
        shower(each)();  // nothing to announce it with, but the prize is the player's
        return;
    }
    popup->OpenGolds(bonusWin, shower(each), shower(2 * each));
}

namespace Caro {

// An object listed in two groups is left as the later loop sets it, so the groups should not
// overlap. groupYWin is the one for a win by O.
void StatusView::Show(Status status) {
    for (GameObject* o : groupPlaying) o->SetActive(status == Status::Playing);
    for (GameObject* o : groupXWin) o->SetActive(status == Status::XWin);
    for (GameObject* o : groupYWin) o->SetActive(status == Status::OWin);
    for (GameObject* o : groupDraw) o->SetActive(status == Status::Draw);
}

void DifficultView::Setup(caro::Difficult difficult) {
    for (const DifficultItem& entry : items) entry.item->SetActive(entry.difficult == difficult);
}

void BackgroundBorderView::Setup(Vector2 center, Vector2 size) {
    Owner().SetActive(true);
    GetTransform().SetLocalPosition({center.x, center.y, 0});
    // The margin counts on both sides: a width of 15 with a margin of 0.5 gives 16.
    for (SpriteRenderer* sprite : spriteRenderers) sprite->size = {size.x + 2 * margin, size.y + 2 * margin};
}

void BackgroundView::CellView::Setup(Vector2Int position) {
    GetTransform().SetLocalPosition({static_cast<float>(position.x), static_cast<float>(position.y), 0});
    Active();
}

void BackgroundView::BackgroundView::Setup(int gridSize) {
    // Squares of an earlier layout are switched off first; otherwise going from 20 to 15 would
    // leave some showing outside the new grid.
    _pooler.InActiveAll();
    for (int x = 0; x < gridSize; ++x)
        for (int y = 0; y < gridSize; ++y)
            if (auto* cell = _pooler.GetObj<CellView>(cellTemplate, &Owner())) cell->Setup({x, y});
}

}  // namespace Caro
}  // namespace ly
