/*
 * Builds one leaderboard row and the framed avatar inside it, both as trees of UI nodes driven by
 * a view component. MakeLeaderboardRow creates the pictures and labels, then binds the view's
 * actions to lambdas that write into them, so later data flows from LeaderboardItemView through a
 * binding to a label or to the nested AvatarView. Those lambdas hold plain pointers into the same
 * row, which are valid only while the row keeps its children. Shared services are read from
 * Online() during the build, so they must be in place before either builder runs.
 */
#include "game/online_content.h"
#include "game/prefabs/online_prefabs.h"
#include "game/ui/ui_factory.h"
#include "platform/engine.h"
#include "online/views/avatar_view.h"
#include "online/views/leaderboard_item_view.h"

namespace ly::game {

namespace {

const Color kBrown = Color::FromHex(0x6b4a2b);

// A pulse the medals of the first places keep up; each starts at its own phase.
void AddMedalPulse(Animator& animator) {
    // The curve ends where it began, so the loop has no jump: the scale is 1 at the start, 1.12
    // after 0.8 seconds and 1 again at 1.6.
    TweenTrack grow{TweenProperty::Scale, {1, 1, 1}, {1.12f, 1.12f, 1}};
    grow.curve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    animator.AddClip({.name = "TopRankAnim", .duration = 1.6f, .loop = true, .tracks = {grow}});
}

Label* MakeTextLeft(GameObject* parent, const std::string& name, const Place& place, float size, Color color,
                    bool bold) {
    Label* label = MakeLabel(parent, name, "", place, size, color, bold);
    label->alignment = TextAlignment::MiddleLeft;
    return label;
}

}  // namespace

AvatarView* MakeFramedAvatar(GameObject* parent, const std::string& name, const Place& place) {
    GameObject* node = MakeNode(parent, name, &place);
    // Sizes are shares of the given place: for the row's 78 x 78 avatar the picture is about 61
    // wide while the frame takes the full 78, so the frame's rim encloses the picture.
    Image* picture = MakeImage(node, "Picture", "", {{0.5f, 0.5f}, {}, place.size * 0.78f});
    auto* view = node->AddComponent<AvatarView>();
    view->avatarStore = Online().avatarStore;
    view->groupNormal = {
        &MakeImage(node, "Frame", "pictures/ui/avatar_frame.png", {{0.5f, 0.5f}, {}, place.size})->Owner()};
    // Frame and crown share one parent, so the whole VIP look is a single entry in groupVip, the
    // counterpart of the plain frame in groupNormal.
    GameObject* vip = MakeNode(node, "Vip");
    MakeImage(vip, "Frame", "pictures/ui/avatar_frame_vip.png", {{0.5f, 0.5f}, {}, place.size});
    MakeImage(vip, "Crown", "pictures/icons/crown.png", {{0.5f, 1}, {0, -2}, place.size * 0.32f});
    view->groupVip = {vip};
    view->avatarView.Bind([picture](Sprite* sprite) { picture->sprite = sprite; });
    return view;
}

// One row of the score table: rank or medal, framed avatar, name over country, hearts.
std::unique_ptr<GameObject> MakeLeaderboardRow(const RowTexts& texts) {
    auto row = GameObject::Create("Row");
    row->AddComponent<RectTransform>()->Place({0.5f, 1}, {}, {kRowSize.x, kRowSize.y});
    auto* view = row->AddComponent<LeaderboardItemView>();
    view->noNameText = texts.noName;
    view->youPrefix = texts.you;
    view->thousandsSeparator = texts.thousandsSeparator;
    view->nameCharacterCount = Online().nameCharacterCount;
    const Place whole{{0.5f, 0.5f}, {}, kRowSize};
    Image* normal = MakeImage(row.get(), "Normal", "", whole, Color{1, 1, 1, 0.78f});
    Image* player = MakeImage(row.get(), "Player", "", whole, Color::FromHex(0xffe79a));
    view->groupNormal = {&normal->Owner()};
    view->groupPlayer = {&player->Owner(),
                         &MakeImage(&player->Owner(), "Stripe", "", {{0, 0.5f}, {4, 0}, {8, kRowSize.y}},
                                    Color::FromHex(0xf0a020))
                              ->Owner()};

    const Place rankPlace{{0, 0.5f}, {48, 0}, {72, 72}};
    GameObject* rank = MakeNode(row.get(), "Rank", &rankPlace);
    // The order fixes the index in top3RankView: 0 is gold, 1 silver, 2 bronze. Each name also
    // forms the file path, as in pictures/icons/medal_gold.png.
    for (const char* medal : {"medal_gold", "medal_silver", "medal_bronze"})
        view->top3RankView.push_back(&MakeImage(rank, medal, std::string("pictures/icons/") + medal + ".png",
                                                {{0.5f, 0.5f}, {}, {64, 64}})
                                          ->Owner());
    view->animTopRank = rank->AddComponent<Animator>();
    AddMedalPulse(*view->animTopRank);
    // Sits at the same spot as the medals but hangs on the row, not on the Rank node, so the pulse
    // does not scale the number.
    Label* rankText = MakeLabel(row.get(), "RankText", "", {{0, 0.5f}, {48, 0}, {80, 50}}, 32, kBrown);
    view->manualRankTextView.Bind([rankText](const std::string& text) { rankText->SetText(text); });

    AvatarView* avatar = MakeFramedAvatar(row.get(), "Avatar", {{0, 0.5f}, {134, 0}, {78, 78}});
    view->actionSetAvatar.Bind([avatar](const std::string& id) { avatar->SetupAvatar(id); });
    view->actionSetVip.Bind([avatar](bool vip) { avatar->SetVip(vip); });

    Label* name = MakeTextLeft(row.get(), "Name", {{0, 0.5f}, {332, 14}, {276, 40}}, 30, kBrown, true);
    view->actionSetName.Bind([name](const std::string& text) { name->SetText(text); });
    Label* country = MakeTextLeft(row.get(), "Country", {{0, 0.5f}, {332, -22}, {276, 30}}, 22,
                                  Color::FromHex(0x8a7460), false);
    // The view passes the country on as it has it; ShownCountry turns it into the text to display
    // at the moment it is set.
    view->actionSetCountry.Bind(
        [country](const std::string& english) { country->SetText(ShownCountry(english)); });

    Label* score =
        MakeLabel(row.get(), "Score", "", {{1, 0.5f}, {-120, 0}, {150, 44}}, 30, Color::FromHex(0xd2415a));
    // Right alignment keeps the last digit at a fixed distance from the heart, and longer scores
    // grow to the left.
    score->alignment = TextAlignment::MiddleRight;
    view->scoreView = score;
    MakeImage(row.get(), "Heart", "pictures/icons/heart.png", {{1, 0.5f}, {-26, 0}, {38, 38}});
    return row;
}

}  // namespace ly::game
