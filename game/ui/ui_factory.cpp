/*
 * Builds interface nodes in layers: a rectangle first, then a picture or a label on it, then
 * buttons, prices and popup frames out of those. Each builder creates its node under the given
 * parent and returns the component the caller goes on to wire, so defaults set low down, such as
 * images ignoring taps and labels shrinking to fit, hold until a later builder or the caller
 * changes them. Buttons take their zoom and sound from Services(), which has to be filled in
 * before the first one is made.
 */
#include "game/ui/ui_factory.h"

#include <string>

#include "game/game_services.h"
#include "platform/engine/button.h"
#include "platform/engine/canvas.h"
#include "platform/engine/game_object.h"
#include "platform/engine/image.h"
#include "platform/engine/label.h"
#include "platform/engine/math.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "shell/ui/button_template_helper.h"

namespace ly::game {

namespace {

// A null place means the rectangle stretches over its whole parent; this is how the popup roots
// and backdrops come to fill the canvas.
RectTransform* AddRect(GameObject* node, const Place* place) {
    auto* rect = node->AddComponent<RectTransform>();
    if (place)
        rect->Place(place->anchor, place->position, place->size);
    else
        rect->Stretch();
    return rect;
}

// Joins the names from the root down, as in "Canvas/PopupPet/Panel". MakeButton uses the path in
// its size group, so that buttons under equally named panels of different popups do not shrink
// together.
std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* up = object.Parent(); up; up = up->Parent()) path = up->Name() + "/" + path;
    return path;
}

}  // namespace

GameObject* MakeCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject* root = scene.CreateRoot(name);
    root->SetActive(false);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    // Screens are laid out for 720 x 1280; a taller or wider phone gets room around that, never less.
    canvas->scaleMode = CanvasScaleMode::Expand;
    root->AddComponent<RectTransform>();
    return root;
}

GameObject* MakeNode(GameObject* parent, const std::string& name, const Place* place) {
    GameObject* node = parent->CreateChild(name);
    AddRect(node, place);
    return node;
}

Image* MakeImage(GameObject* parent, const std::string& name, const std::string& picture, const Place& place,
                 Color color) {
    GameObject* node = MakeNode(parent, name, &place);
    auto* image = node->AddComponent<Image>();
    image->sprite = picture.empty() ? nullptr : Sprite::Load(picture);
    image->color = color;
    // Pictures let taps through unless told otherwise, so an icon laid over a button does not
    // block it. MakeButton and MakePopupFrame turn this back on for the parts that must catch
    // taps.
    image->raycastTarget = false;
    return image;
}

Label* MakeLabel(GameObject* parent, const std::string& name, const std::string& text, const Place& place,
                 float fontSize, Color color, bool bold) {
    GameObject* node = MakeNode(parent, name, &place);
    auto* label = node->AddComponent<Label>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->shrinkToFit = true;
    return label;
}

Button* MakeButton(GameObject* parent, const std::string& name, const std::string& picture,
                   const std::string& text, const Place& place, std::function<void()> onClick) {
    Image* image = MakeImage(parent, name, picture, place);
    image->raycastTarget = true;
    auto* button = image->Owner().AddComponent<Button>();
    GameServices& services = Services();
    image->Owner().AddComponent<ButtonTemplateHelper>()->elements = {services.buttonZoom,
                                                                     services.buttonSound};
    // A button of 340 x 84 gets a label of 272 x 75.6 at font size 35.28, and its group key ends
    // in 35. Buttons of another height under the same parent usually land in another group.
    // Without a text there is no "Text" child at all, which AddButtonIcon allows for.
    if (!text.empty()) {
        // A margin on both sides keeps long texts off the button's edges.
        Label* label = MakeLabel(&image->Owner(), "Text", text,
                                 {{0.5f, 0.5f}, {0, 2}, {place.size.x * 0.8f, place.size.y * 0.9f}},
                                 place.size.y * 0.42f);
        label->outline = true;
        label->outlineColor = Color{0, 0, 0, 0.35f};
        // Buttons side by side read as one set: their words shrink together.
        label->sizeGroup =
            PathOf(*parent) + " buttons at " + std::to_string(static_cast<int>(label->fontSize));
    }
    // An empty function is not bound; such callers bind a handler once the component it calls
    // exists.
    if (onClick) button->onClick.Bind(std::move(onClick));
    return button;
}

Image* AddButtonIcon(Button& button, const std::string& name, const std::string& picture) {
    constexpr float kBadge = 46, kMargin = 13;
    Image* icon =
        MakeImage(&button.Owner(), name, picture, {{0, 0.5f}, {kMargin + kBadge / 2, 0}, {kBadge, kBadge}});
    // Finds the label by the name MakeButton gave it. A button without one just gets the icon.
    GameObject* text = button.Owner().FindChild("Text");
    auto* rect = text ? text->GetComponent<RectTransform>() : nullptr;
    if (!rect) return icon;
    const Vector2 size = button.Owner().GetComponent<RectTransform>()->Size();
    // The icon with a margin on both sides takes 72 units, the right end 6% of the width. On a
    // button 330 wide the text is left 238.2 units, and its centre moves 26.1 to the right.
    const float left = kMargin * 2 + kBadge, right = size.x * 0.06f;
    rect->Place({0.5f, 0.5f}, {(left - right) / 2, rect->anchoredPosition.y},
                {size.x - left - right, rect->Size().y});
    text->GetComponent<Label>()->shrinkToFit = true;
    return icon;
}

void AddAdvertBadge(Button& button) { AddButtonIcon(button, "Advert", "pictures/icons/advert.png"); }

Label* MakeCoinPrice(GameObject* parent, float width, float coinSize, float fontSize) {
    constexpr float kEnd = 14, kGap = 8;
    MakeImage(parent, "Coin", "pictures/icons/coin.png",
              {{0, 0.5f}, {kEnd + coinSize / 2, 2}, {coinSize, coinSize}});
    // For a width of 180 and a coin of 44, the label starts at 66 and is 106 wide, which leaves 8
    // units free at the right end.
    const float left = kEnd + coinSize + kGap, room = width - left - kGap;
    Label* cost = MakeLabel(parent, "Cost", "", {{0, 0.5f}, {left + room / 2, 2}, {room, 50}}, fontSize);
    cost->outline = true;
    cost->outlineColor = Color{0, 0, 0, 0.35f};
    return cost;
}

Label* AddRoundButtonCaption(Button& button, const std::string& text, Vector2 offset, Vector2 size) {
    Label* caption = MakeLabel(&button.Owner(), "Caption", text, {{0.5f, 0}, offset, size}, 24);
    caption->outline = true;
    caption->outlineColor = Color{0, 0, 0, 0.5f};
    caption->sizeGroup = "game screen captions";
    return caption;
}

PopupFrame MakePopupFrame(GameObject* parent, const std::string& name, const std::string& title,
                          Vector2 panelSize) {
    PopupFrame frame;
    frame.root = MakeNode(parent, name);
    GameObject* backdrop = MakeNode(frame.root, "Backdrop");
    auto* shade = backdrop->AddComponent<Image>();
    shade->color = Color{0, 0, 0, 0.55f};
    shade->raycastTarget = true;
    Image* panel = MakeImage(frame.root, "Panel", "pictures/ui/panel.png", {{0.5f, 0.5f}, {}, panelSize});
    panel->raycastTarget = true;
    frame.panel = &panel->Owner();
    frame.card = MakeNode(frame.panel, "Card");
    auto* card = frame.card->GetComponent<RectTransform>();
    // The anchors are fractions of the panel, so the card follows the stretched picture: on a 560
    // x 620 panel it is about 501 wide and 463 high.
    card->anchorMin = {kPanelCard.x, kPanelCard.y};
    card->anchorMax = {kPanelCard.x + kPanelCard.width, kPanelCard.y + kPanelCard.height};
    // With no size of its own to add, the card matches its anchors exactly.
    card->sizeDelta = {};
    MakeImage(frame.panel, "Header", "pictures/ui/panel_header.png",
              {{0.5f, 1}, {0, -10}, {panelSize.x * 0.84f, 90}});
    Label* heading =
        MakeLabel(frame.panel, "Title", title, {{0.5f, 1}, {0, -10}, {panelSize.x * 0.78f, 70}}, 42);
    heading->outline = true;
    heading->outlineColor = Color{0, 0, 0, 0.35f};
    return frame;
}

// Starts from the ordinary frame and changes two things: the panel is drawn sliced, and the card
// gets fixed margins in place of fractions. The header and the title stay as they were, since they
// hang from the panel's top edge.
PopupFrame MakeTallPopupFrame(GameObject* parent, const std::string& name, const std::string& title,
                              Vector2 panelSize) {
    PopupFrame frame = MakePopupFrame(parent, name, title, panelSize);
    auto* panel = frame.panel->GetComponent<Image>();
    // The picture's rim, title band and the card's rounded corners, in its pixels, drawn unscaled;
    // only simple images of it are drawn stretched, so the other popups keep their look.
    panel->sprite->border = {.left = 40, .bottom = 50, .right = 40, .top = 130};
    panel->type = ImageType::Sliced;
    // The card as the picture draws it at one canvas unit a pixel.
    constexpr float kLeft = 26, kRight = 27;
    auto* card = frame.card->GetComponent<RectTransform>();
    card->anchorMin = {0, 0};
    card->anchorMax = {1, 1};
    // With the anchors at the panel's corners, the size is what is added to the panel's own. A 660
    // x 803 panel gives a card of 607 x 656, its centre 36.5 below the panel's, so 37 units stay
    // free underneath and 110 above.
    card->sizeDelta = {-(kLeft + kRight), -(kTallPanelCardBottom + kTallPanelCardTop)};
    card->anchoredPosition = {(kLeft - kRight) / 2, (kTallPanelCardBottom - kTallPanelCardTop) / 2};
    return frame;
}

}  // namespace ly::game
