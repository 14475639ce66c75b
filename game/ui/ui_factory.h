#pragma once
// Small builders for the interface layouts of the game's scenes and popups. Sizes and positions are
// canvas units of the 720x1280 portrait layout.

#include <functional>
#include <string>

#include "platform/engine/button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/image.h"
#include "platform/engine/label.h"
#include "platform/engine/math.h"
#include "platform/engine/scene.h"

namespace ly::game {

struct Place {
    Vector2 anchor{0.5f, 0.5f};
    Vector2 position{};
    Vector2 size{100, 100};
};

// Layers of the game screen's canvases that must keep their order: the popups cover the HUD (which
// itself covers the mini-games' screens), and the coins a popup pays fly over the popups.
inline constexpr int kHudCanvasOrder = 22;
inline constexpr int kPopupCanvasOrder = 25;
inline constexpr int kCoinCanvasOrder = 30;

// A screen canvas at the scene's roots, left inactive so its parts can be wired before they wake.
GameObject* MakeCanvas(Scene& scene, const std::string& name, int sortingOrder);
// An empty rectangle; fills the parent when `place` is not given.
GameObject* MakeNode(GameObject* parent, const std::string& name, const Place* place = nullptr);
// A picture under the assets folder; an empty path draws a plain rectangle of `color`.
Image* MakeImage(GameObject* parent, const std::string& name, const std::string& picture, const Place& place,
                 Color color = Color::White());
Label* MakeLabel(GameObject* parent, const std::string& name, const std::string& text, const Place& place,
                 float fontSize, Color color = Color::White(), bool bold = true);
// A picture button with a label on it; `onClick` may be empty and bound later.
Button* MakeButton(GameObject* parent, const std::string& name, const std::string& picture,
                   const std::string& text, const Place& place, std::function<void()> onClick = {});
// An icon (a star, a globe) inside a button's left end, with the button's text moved over to its
// right and shrunk to fit there.
Image* AddButtonIcon(Button& button, const std::string& name, const std::string& picture);
// The advert badge of a button that plays a rewarded advert, placed as such an icon.
void AddAdvertBadge(Button& button);
// A price on a button `width` wide: a coin at its left end and the amount's label (returned, empty)
// in the room right of it, clear of the coin and of the button's side.
Label* MakeCoinPrice(GameObject* parent, float width, float coinSize, float fontSize);
// The caption on the lower rim of a round button of the game screen, placed from the button's
// bottom centre; every such caption shrinks with the others, so they all read at one size.
Label* AddRoundButtonCaption(Button& button, const std::string& text, Vector2 offset, Vector2 size);
struct PopupFrame {
    GameObject* root = nullptr;   // fills the canvas; the popup component goes here
    GameObject* panel = nullptr;  // the framed panel the contents go on
    GameObject* card = nullptr;   // the panel's cream card below the title, where lists go
};
// Where the panel picture draws its cream card, as fractions of the panel from its bottom-left
// corner (the picture is stretched to the panel).
inline constexpr Rect kPanelCard{26.f / 500, 37.f / 580, 447.f / 500, 433.f / 580};
// A popup's dark backdrop (it swallows taps behind the popup), its panel and its title.
PopupFrame MakePopupFrame(GameObject* parent, const std::string& name, const std::string& title,
                          Vector2 panelSize);
// The same for a tall popup: its panel keeps the title band of a short one and only the card grows,
// so no empty band opens between the title and the contents. The card starts kTallPanelCardTop
// below the panel's top and ends kTallPanelCardBottom above its bottom.
inline constexpr float kTallPanelCardTop = 110, kTallPanelCardBottom = 37;
PopupFrame MakeTallPopupFrame(GameObject* parent, const std::string& name, const std::string& title,
                              Vector2 panelSize);

}  // namespace ly::game
