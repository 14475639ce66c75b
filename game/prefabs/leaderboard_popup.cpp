/*
 * Builds the leaderboard popup, with the player's card, the time span tabs, the scrolled list and
 * the error view, and also the round button that opens it. A tab's click goes to
 * GroupLeaderboardView, which passes the time span and the request on to LeaderboardGetTopHelper.
 * The helper's three callbacks then switch between the loading text, the rows and the error view.
 * The builders return bare pointers which these callbacks capture, so the parts must live as long
 * as the popup's root.
 */
#include "foundation/popup/popup.h"
#include "game/game_services.h"
#include "game/online_content.h"
#include "game/prefabs/online_prefabs.h"
#include "game/ui/ui_factory.h"
#include "platform/engine.h"
#include "online/sync/leaderboard_get_top_helper.h"
#include "online/views/avatar_view.h"
#include "online/views/edit_name_view.h"
#include "online/views/failed_to_load_view.h"
#include "online/views/group_leaderboard_view.h"
#include "online/views/popup_leaderboard.h"
#include "online/views/server_leaderboard_view.h"

namespace ly::game {

namespace {

// Shared by the name, the loading text and the error messages.
const Color kBrown = Color::FromHex(0x6b4a2b);
// The player's card, the tabs and the list stand on the panel's card, one under the other from its
// top down to its bottom.
constexpr Vector2 kPanelSize{664, 1100};
// The distances below form a chain in which each part is placed from the one above it, so a
// changed height moves everything under it and the list takes up the difference.
constexpr float kGap = 14;
constexpr float kPlayerCardHeight = 110, kTabHeight = 64;
// Positions count down from the panel's top, hence the minus sign, and name the middle of a part.
// With T for the card's top inset this is -(T + 14 + 55) = -(T + 69), and the tabs' middle follows
// at -(T + 168).
constexpr float kPlayerCardY = -(kTallPanelCardTop + kGap + kPlayerCardHeight / 2);
constexpr float kTabsY = kPlayerCardY - kPlayerCardHeight / 2 - 12 - kTabHeight / 2;
constexpr float kListTop = kTabsY - kTabHeight / 2 - kGap;
// kListTop is negative, so adding it takes away what lies above the list. With T and B for the top
// and bottom insets, the list starts at -(T + 214) and is 1100 - B - 14 - T - 214 = 872 - T - B
// high.
constexpr float kListHeight = kPanelSize.y - kTallPanelCardBottom - kGap + kListTop;

// The player's card: the avatar (a tap opens the chooser), the name and the pencil that edits it.
void BuildPlayerCard(GameObject* panel, Popup* avatarPopup, Label** nameOut) {
    const Place cardPlace{{0.5f, 1}, {0, kPlayerCardY}, {580, kPlayerCardHeight}};
    GameObject* card = MakeNode(panel, "PlayerCard", &cardPlace);
    MakeImage(card, "Back", "", {{0.5f, 0.5f}, {}, cardPlace.size}, Color{1, 1, 1, 0.55f});

    Button* avatarButton = MakeButton(card, "Avatar", "", "", {{0, 0.5f}, {70, 0}, {100, 100}},
                                      [avatarPopup] { avatarPopup->Open(); });
    // The button's own image is made fully transparent instead of being removed, since it is still
    // the area that takes the tap; only the framed face on top is seen.
    avatarButton->Owner().GetComponent<Image>()->color = Color{1, 1, 1, 0};
    AvatarView* avatar = MakeFramedAvatar(&avatarButton->Owner(), "Face", {{0.5f, 0.5f}, {}, {96, 96}});
    // Decides which avatar and VIP state belong to the player and passes them on through the two
    // actions, so AvatarView itself needs to know nothing of the store.
    auto* own = avatarButton->Owner().AddComponent<PlayerAvatarView>();
    own->avatarStore = Online().avatarStore;
    own->actionSetAvatar.Bind([avatar](const std::string& id) { avatar->SetupAvatar(id); });
    own->actionSetVip.Bind([avatar](bool vip) { avatar->SetVip(vip); });

    Label* name = MakeLabel(card, "Name", "", {{0, 0.5f}, {290, 14}, {300, 46}}, 34, kBrown);
    name->alignment = TextAlignment::MiddleLeft;
    // Wider than the name: it may run up to the pencil.
    Label* hint = MakeLabel(card, "Hint", Text("leaderboard.tap_to_edit"), {{0, 0.5f}, {310, -26}, {340, 30}},
                            22, Color::FromHex(0x8a7460), false);
    hint->alignment = TextAlignment::MiddleLeft;
    // Sits on the label's node and writes the name through the action, which lets the editor below
    // change the card without holding the label.
    auto* nameView = name->Owner().AddComponent<PlayerNameEditView>();
    nameView->actionSetNameView.Bind([name](const std::string& text) { name->SetText(text); });
    *nameOut = name;

    Button* pencil =
        MakeButton(card, "EditName", "pictures/ui/button_orange.png", "", {{1, 0.5f}, {-60, 0}, {84, 76}});
    MakeImage(&pencil->Owner(), "Icon", "pictures/icons/pencil.png", {{0.5f, 0.5f}, {0, 3}, {48, 48}});
    auto* editor = pencil->Owner().AddComponent<EditNameView>();
    editor->leaderboardManager = Online().leaderboardManager;
    editor->characterLimit = Online().nameCharacterLimit;
    editor->placeholder = Text("profile.enter_name");
    // A new name must reach two places, the card and the player's own row in the list. Updating
    // both here shows it at once, without fetching the table again.
    editor->onChangedName.Bind([nameView](const std::string& text) {
        nameView->TriggerChangeName(text);
        LeaderboardItemView::UpdateCurrentPlayerName(text);
    });
    pencil->onClick.Bind([editor] { editor->TriggerShowEdit(); });
}

// The three tabs; each selects its time span through the group.
void BuildTabs(GameObject* panel, GroupLeaderboardView& group, ButtonsTabView& tabs) {
    const std::pair<TimeSpanType, const char*> spans[] = {{TimeSpanType::Today, "leaderboard.today"},
                                                          {TimeSpanType::Week, "leaderboard.this_week"},
                                                          {TimeSpanType::All, "leaderboard.all_time"}};
    // A tab is 184 wide and the step is 192, so the three centres -192, 0 and 192 leave gaps of 8.
    // Together they span 568, just inside the player card's 580.
    const Vector2 tab{184, kTabHeight};
    float x = -192;
    for (const auto& [type, textId] : spans) {
        Button* button =
            MakeButton(panel, std::string("Tab") + EnumName(type), "", "", {{0.5f, 1}, {x, kTabsY}, tab});
        // Hidden so that only the on or off face made below is seen, while the image still takes
        // the click.
        button->Owner().GetComponent<Image>()->color = Color{1, 1, 1, 0};
        GameObject* node = &button->Owner();
        auto* face = node->AddComponent<ButtonTabView>();
        // The two faces have the same place and size, so only one of them should be active. They
        // are made before the caption, which therefore stays readable on top of either.
        face->groupActive = {
            &MakeImage(node, "On", "pictures/ui/button_orange.png", {{0.5f, 0.5f}, {}, tab})->Owner()};
        face->groupInactive = {
            &MakeImage(node, "Off", "pictures/ui/button_gray.png", {{0.5f, 0.5f}, {}, tab})->Owner()};
        Label* caption = MakeLabel(node, "Text", Text(textId), {{0.5f, 0.5f}, {0, 3}, {tab.x - 20, 50}}, 28);
        caption->outline = true;
        caption->outlineColor = Color{0, 0, 0, 0.35f};
        caption->sizeGroup = "leaderboard.tabs";
        auto* span = node->AddComponent<ButtonTimeSpan>();
        span->type = type;
        // The click runs from the button to the span, which hands its own type to the group. The
        // group is held by reference and so must outlive the tabs; both are part of the same
        // popup.
        span->actionClick.Bind([&group](TimeSpanType t) { group.Show(t); });
        button->onClick.Bind([span] { span->TriggerClick(); });
        // Each tab is entered in both lists in the same order: the face for the highlight, the
        // span for the choice of time.
        tabs.buttonTabViews.push_back(face);
        group.buttons.push_back(span);
        x += 192;
    }
}

// The scrolled rows; the table's rows go under `content`.
ServerLeaderboardView* BuildList(GameObject* panel, const Template& rowTemplate) {
    // Placed by its middle, half the list's height below kListTop, so its upper edge falls exactly
    // on kListTop.
    Image* viewport = MakeImage(panel, "List", "",
                                {{0.5f, 1}, {0, kListTop - kListHeight / 2}, {kRowSize.x + 4, kListHeight}},
                                Color{1, 1, 1, 0.25f});
    // Lets a drag that starts in the gap between two rows, or below the last one, still reach the
    // list.
    viewport->raycastTarget = true;
    GameObject* node = &viewport->Owner();
    node->AddComponent<RectMask>();
    auto* scroll = node->AddComponent<ScrollView>();
    GameObject* content = node->CreateChild("Content");
    auto* contentRect = content->AddComponent<RectTransform>();
    // The anchors stretch the content over the viewport's full width, and the pivot at the top
    // makes it grow downwards as rows are added. The size of zero therefore means no extra width,
    // not an invisible list.
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {0, 0};
    scroll->content = contentRect;
    auto* layout = content->AddComponent<GridLayoutGroup>();
    // The viewport is only 4 wider than a row, so there is room for one column and the grid works
    // as a plain list.
    layout->cellSize = kRowSize;
    layout->spacing = {0, 8};
    layout->paddingTop = layout->paddingBottom = 10;
    auto* list = node->AddComponent<ServerLeaderboardView>();
    list->itemViewTemplate = &rowTemplate;
    list->content = content;
    // The list scrolls up and down only, so the x part of the wanted position is dropped.
    list->actionSetScrollRectNormalized.Bind(
        [scroll](Vector2 at) { scroll->SetVerticalNormalizedPosition(at.y); });
    return list;
}

// What shows in place of the rows when the table could not be fetched.
FailedToLoadView* BuildErrorView(GameObject* panel, std::function<void()> retry) {
    // Shares its middle with the list, so the message appears where the rows would have been.
    const Place place{{0.5f, 1}, {0, kListTop - kListHeight / 2}, {560, 420}};
    GameObject* node = MakeNode(panel, "FailedToLoad", &place);
    auto* view = node->AddComponent<FailedToLoadView>();
    // Both failures use the same arrangement and differ only in icon and text. The groups lie on
    // top of each other, and the view gets both so that it can show the one that matches the
    // failure.
    auto face = [&](const char* name, const char* icon, const std::string& message) {
        GameObject* group = MakeNode(node, name);
        MakeImage(group, "Icon", icon, {{0.5f, 1}, {0, -60}, {110, 110}});
        Label* text = MakeLabel(group, "Message", message, {{0.5f, 0.5f}, {0, 10}, {540, 130}}, 30, kBrown);
        // A long message runs over several lines at its full size instead of shrinking to fit one.
        text->wrap = true;
        text->shrinkToFit = false;
        return group;
    };
    view->serverFailedView =
        face("ServerFailed", "pictures/icons/warning.png", Text("leaderboard.server_failed"));
    view->noInternetView =
        face("NoInternet", "pictures/icons/no_signal.png", Text("leaderboard.no_internet"));
    MakeButton(node, "Retry", "pictures/ui/button_green.png", Text("leaderboard.retry"),
               {{0.5f, 0}, {0, 70}, {240, 84}}, std::move(retry));
    // Stays hidden until a fetch fails; the start of the next fetch hides it again.
    node->SetActive(false);
    return view;
}

// The rows to show: the top rows, and the player's own row after them when it is not among them.
std::vector<ScoreRecordData> RowsWithPlayer(const TopScoreData& table) {
    // Works on a copy, so the fetched table is left as it was. With top rows a, b and c, a player
    // d gives a, b, c, d, while a player b leaves the three rows unchanged. A player without an id
    // adds no row, and an empty table with a known player gives that one row.
    std::vector<ScoreRecordData> rows = table.topScore;
    const ScoreRecordData& me = table.userScore;
    bool listed = false;
    for (const ScoreRecordData& row : rows) listed = listed || row.id == me.id;
    if (!me.id.empty() && !listed) rows.push_back(me);
    return rows;
}

}  // namespace

Popup* BuildLeaderboardPopup(GameObject* canvas, Popup* avatarPopup) {
    GameServices& services = Services();
    OnlineContent& online = Online();
    PopupFrame frame = MakeTallPopupFrame(canvas, "PopupLeaderboard", Text("leaderboard.title"), kPanelSize);
    frame.root->SetActive(false);  // fetches only when opened
    auto* popup = frame.root->AddComponent<PopupLeaderboard>();
    MakeButton(frame.panel, "Close", "pictures/ui/button_close.png", "", {{1, 1}, {-30, -30}, {72, 72}},
               [popup] { popup->Close(); });

    // Filled in by BuildPlayerCard. The callbacks further down copy the pointer, so they have to
    // be bound after that call.
    Label* playerName = nullptr;
    BuildPlayerCard(frame.panel, avatarPopup, &playerName);

    // One helper serves the first load, the tabs and the retry, so its limits are set once here
    // and only the time span changes later.
    auto* fetch = frame.root->AddComponent<LeaderboardGetTopHelper>();
    fetch->leaderboardManager = online.leaderboardManager;
    fetch->recordCount = online.recordCount;
    fetch->minRank = online.minRank;
    fetch->maxRank = online.maxRank;
    fetch->topScoreType = TopScoreType::TopScore;

    RowTexts texts{Text("leaderboard.no_name"), Text("leaderboard.you"),
                   Text("leaderboard.thousands_separator")};
    auto& rowTemplate = AssetRegistry::Create<Template>("LeaderboardRow");
    // The texts are captured by value because rows are made long after this function has returned.
    rowTemplate.SetFactory([texts] { return MakeLeaderboardRow(texts); });
    ServerLeaderboardView* list = BuildList(frame.panel, rowTemplate);
    Label* loading = MakeLabel(frame.panel, "Loading", Text("leaderboard.loading"),
                               {{0.5f, 1}, {0, kListTop - 120}, {500, 60}}, 32, kBrown);
    // Retry uses the same helper as the tabs, so the callbacks below treat a second attempt just
    // like the first.
    FailedToLoadView* failed = BuildErrorView(frame.panel, [fetch] { fetch->GetData(); });

    GameObject* loadingNode = &loading->Owner();
    GameObject* failedNode = &failed->Owner();
    // Clears away the result of the fetch before, rows or error, so old rows never stand behind
    // the loading text.
    fetch->onStartGetData.Bind([list, loadingNode, failedNode] {
        list->InactiveAllItem();
        failedNode->SetActive(false);
        loadingNode->SetActive(true);
    });
    std::string noName = texts.noName;
    // The error view needs no change here, as the start of the fetch has already hidden it. The
    // table's name replaces whatever the card shows, and an empty one becomes the "no name" text.
    fetch->onGotData.Bind([list, loadingNode, playerName, noName](const TopScoreData& table) {
        loadingNode->SetActive(false);
        playerName->SetText(table.userScore.name.empty() ? noName : table.userScore.name);
        // The list learns which record is the player's before it fills the rows, so the player's
        // row can be told from the others as it is set up.
        list->SetPlayerRecord(table.userScore);
        list->InactiveAllAndShow(RowsWithPlayer(table));
    });
    LeaderboardManager* manager = online.leaderboardManager;
    // Until the table names the player, the name of the last login (or the last one typed).
    popup->EventOnOpen.Subscribe([playerName, manager, noName] {
        // A name already on the card, from a fetch or from the editor, is newer than the login's
        // and must not be overwritten when the popup opens again.
        if (!playerName->Text().empty()) return;
        const std::string& known = manager->DownloadedUserData.name;
        playerName->SetText(known.empty() ? noName : known);
    });
    // The rows were already cleared when the fetch began, so swapping the loading text for the
    // error view is enough.
    fetch->onFailed.Bind([loadingNode, failedNode] {
        loadingNode->SetActive(false);
        failedNode->SetActive(true);
    });

    auto* tabs = frame.root->AddComponent<ButtonsTabView>();
    auto* group = frame.root->AddComponent<GroupLeaderboardView>();
    group->dataStore.objTarget = services.store;
    BuildTabs(frame.panel, *group, *tabs);
    // The time span only changes the helper's setting; the rows change when the group also asks
    // for the data. The group therefore has to send the span first, or the table of the previous
    // tab would be fetched.
    group->actionSetTimeSpan.Bind([fetch](TimeSpanType type) { fetch->SetTimeSpanType(type); });
    group->actionGetData.Bind([fetch] { fetch->GetData(); });
    // The group names the chosen button as a plain Component, and the tab view finds the matching
    // face from it.
    group->actionFocusButton.Bind([tabs](Component* button) { tabs->FocusButton(button); });
    return popup;
}

// Kept on a canvas of its own, apart from the popup, so it can be shown or hidden without touching
// the popup. The popup must outlive it, since the click holds its bare pointer.
GameObject* BuildLeaderboardButton(Scene& scene, Popup* leaderboard) {
    GameObject* canvas = MakeCanvas(scene, "LeaderboardCanvas", 10);
    // With its middle 80 from the right edge and a width of 104, the button keeps a margin of 28.
    Button* button = MakeButton(canvas, "OpenLeaderboard", "pictures/ui/wheel_hub.png", "",
                                {{1, 1}, {-80, -340}, {104, 104}}, [leaderboard] { leaderboard->Open(); });
    MakeImage(&button->Owner(), "Icon", "pictures/icons/trophy.png", {{0.5f, 0.5f}, {0, 6}, {62, 62}});
    AddRoundButtonCaption(*button, Text("leaderboard.open"), {0, 2}, {136, 34});
    return canvas;
}

}  // namespace ly::game
