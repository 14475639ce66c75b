#pragma once
// One skin in the chooser: its preview, and a button that reads "In use", "Use" or the price beside
// a coin, kept up to date as the skin in use and the player's gold change. A skin the gold does not
// cover looks as the shops' unpayable prices do.

#include <string>

#include "connect/skins/shop_store.h"
#include "foundation/saved/money_store_object.h"
#include "platform/engine/button.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"
#include "platform/engine/image.h"
#include "platform/engine/label.h"

namespace ly {

class SkinRowView : public Component {
public:
    // Editor-set.
    ShopStore* store = nullptr;
    ShopItem* item = nullptr;
    MoneyStoreObject* gold = nullptr;
    Image* avatarView = nullptr;
    Label* buttonText = nullptr;
    // Shown instead of buttonText while the skin is for sale: a coin and priceText.
    GameObject* priceView = nullptr;
    Label* priceText = nullptr;
    Button* button = nullptr;
    Image* buttonImage = nullptr;
    Sprite* payableSprite = nullptr;
    Sprite* unpayableSprite = nullptr;
    std::string inUseText = "In use";
    std::string useText = "Use";

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription _skinSubscription;
    Subscription _goldSubscription;
};

}  // namespace ly
