/*
 * Checks the score table's rows, scrolling, recycling and tabs, and the text helpers they use.
 * ViewsTest supplies a row template whose factory binds a new row's hooks to a RowFace, so a test
 * fills a list and then reads back what the row was told to show. Lists and tabs are driven
 * directly or by clicks, with frames stepped for the deferred scroll. Objects join the scene only
 * after their components are added, since joining may run OnEnable.
 */
#include <gtest/gtest.h>

#include "foundation/saved/saved_scene_fixture.h"
#include "online/views/group_leaderboard_view.h"
#include "online/views/leaderboard_item_view.h"
#include "online/views/name_text.h"
#include "online/views/server_leaderboard_view.h"
#include "online/views/smart_list_view.h"

namespace ly {
namespace {

// What one row shows, read back from its hooks.
struct RowFace {
    std::string name, rank, avatar, country, score;
    bool vip = false;
    int medal = -1;  // index of the medal shown, -1 for none
    // Stays -1 while the medal animation is disabled.
    float medalPhase = -1;
};

struct ViewsTest : ::testing::Test {
    SavedSceneFixture fixture;
    Template& rowTemplate = AssetRegistry::Create<Template>("Row");
    // Map nodes stay in place as rows are added, so the bound hooks can keep pointers to their
    // faces.
    std::map<const LeaderboardItemView*, RowFace> faces;

    ViewsTest() {
        rowTemplate.SetFactory([this] {
            auto row = GameObject::Create("Row");
            row->AddComponent<RectTransform>()->Place({0.5f, 1}, {}, {600, 100});
            auto* view = row->AddComponent<LeaderboardItemView>();
            auto* anim = row->AddComponent<Animator>();
            anim->AddClip({.name = "TopRankAnim", .duration = 1, .loop = true});
            view->animTopRank = anim;
            for (int i = 0; i < 3; ++i)
                view->top3RankView.push_back(row->CreateChild("Medal" + std::to_string(i)));
            view->scoreView = row->CreateChild("Score")->AddComponent<Label>();
            // Short enough that the longer test names are cut.
            view->nameCharacterCount = 10;
            RowFace* face = &faces[view];
            view->actionSetName.Bind([face](const std::string& t) { face->name = t; });
            // Raised after ShowRank has set the medals and the animator, so their state can be
            // read here.
            view->manualRankTextView.Bind([face, view](const std::string& t) {
                face->rank = t;
                // A reused row may have shown another medal for its former rank.
                face->medal = -1;
                for (int i = 0; i < 3; ++i)
                    if (view->top3RankView[static_cast<std::size_t>(i)]->ActiveSelf()) face->medal = i;
                face->medalPhase = view->animTopRank->Enabled() ? view->animTopRank->NormalizedTime() : -1;
            });
            view->actionSetAvatar.Bind([face](const std::string& t) { face->avatar = t; });
            view->actionSetVip.Bind([face](bool v) { face->vip = v; });
            view->actionSetCountry.Bind([face](const std::string& t) { face->country = t; });
            return row;
        });
    }

    // A live object carrying a component of type T.
    template <typename T>
    T* AddLive(const std::string& name = "view") {
        auto detached = GameObject::Create(name);
        detached->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {600, 800});
        T* component = detached->template AddComponent<T>();
        fixture.host.ActiveScene().AddRoot(std::move(detached));
        return component;
    }
    static ScoreRecordData Record(const std::string& id, int rank, const std::string& name = "P",
                                  const std::string& publicData = "") {
        // A better rank gets a higher score: rank 2 gives 998.
        return {name, 1000 - rank, rank, id, publicData, ""};
    }
    // Throws for a row the factory did not build, which fails the test.
    const RowFace& FaceOf(const LeaderboardItemView* row) { return faces.at(row); }
    std::vector<LeaderboardItemView*> Rows(GameObject& content) {
        std::vector<LeaderboardItemView*> rows;
        for (auto* row : content.GetComponentsInChildren<LeaderboardItemView>()) rows.push_back(row);
        return rows;
    }
};

TEST_F(ViewsTest, ARowShowsNameRankMedalProfileAndScoreAsThePlayerOrAnotherPlayer) {
    auto* list = AddLive<ServerLeaderboardView>();
    list->itemViewTemplate = &rowTemplate;
    // Set first, as the list tells the player's row by this record.
    list->SetPlayerRecord(Record("me", 2));
    // The four rows cover an empty name with a full profile, the player, an empty profile, and a
    // long name with a profile that is not JSON.
    list->Show({Record("a", 1, "", R"({"avatarId":"owl","isVip":true,"country":"Norway"})"),
                Record("me", 2, "Alexandra"),
                Record("c", 4, "Bo"),
                {"Zoë Åberg-Lindqvist", 1234567, 12, "d", "not json", ""}});
    auto rows = Rows(list->Owner());
    ASSERT_EQ(rows.size(), 4u);

    const RowFace& first = FaceOf(rows[0]);
    EXPECT_EQ(first.name, "No Name");
    EXPECT_EQ(first.medal, 0);
    // The phase goes with the rank: 1 for first place, 0.75 for second.
    EXPECT_FLOAT_EQ(first.medalPhase, 1.f);
    EXPECT_EQ(first.rank, "");
    EXPECT_EQ(first.avatar, "owl");
    EXPECT_TRUE(first.vip);
    EXPECT_EQ(first.country, "Norway");

    const RowFace& me = FaceOf(rows[1]);
    // (You)Alexandra has 14 characters; being over 10, it keeps the first nine and the dots
    // follow.
    EXPECT_EQ(me.name, "(You)Alex...") << "the prefix counts towards the limit";
    EXPECT_TRUE(rows[1]->IsPlayer());
    EXPECT_EQ(me.medal, 1);
    EXPECT_FLOAT_EQ(me.medalPhase, 0.75f);
    EXPECT_EQ(me.rank, "");

    const RowFace& fourth = FaceOf(rows[2]);
    EXPECT_EQ(fourth.medal, -1);
    EXPECT_EQ(fourth.medalPhase, -1) << "the medal animation is off below the podium";
    EXPECT_EQ(fourth.rank, "4");
    EXPECT_EQ(fourth.avatar, "");
    EXPECT_FALSE(fourth.vip);
    EXPECT_EQ(fourth.country, "");

    const RowFace& last = FaceOf(rows[3]);
    // The ninth character is the g; ë and Å take two bytes each, so a cut at nine bytes would end
    // two letters earlier.
    EXPECT_EQ(last.name, "Zoë Åberg...") << "cut by characters, not bytes";
    EXPECT_EQ(rows[3]->scoreView->Text(), "1,234,567");

    // A name change reaches the player's row only.
    LeaderboardItemView::UpdateCurrentPlayerName("Kim");
    // Eight characters with the prefix, so nothing is cut.
    EXPECT_EQ(FaceOf(rows[1]).name, "(You)Kim");
    EXPECT_EQ(FaceOf(rows[2]).name, "Bo");
}

TEST_F(ViewsTest, ThePlayersRowIsScrolledIntoViewOneFrameLater) {
    struct Case {
        int count, player;
        float expectedY;
    };
    // The expected y is 1 - player / (count - 1), 1 being the top: index 5 of 21 rows gives 1 - 5
    // / 20 = 0.75. A single row would divide by zero there and is expected at the top.
    for (const Case& c : {Case{21, 20, 0.f}, Case{21, 5, 0.75f}, Case{1, 0, 1.f}}) {
        SCOPED_TRACE(c.count * 100 + c.player);
        auto* list = AddLive<ServerLeaderboardView>();
        list->itemViewTemplate = &rowTemplate;
        std::vector<Vector2> scrolls;
        list->actionSetScrollRectNormalized.Bind([&](Vector2 v) { scrolls.push_back(v); });
        std::vector<ScoreRecordData> table;
        for (int i = 0; i < c.count; ++i)
            table.push_back(Record(i == c.player ? "me" : "p" + std::to_string(i), i + 1));
        list->SetPlayerRecord(Record("me", c.player + 1));
        list->InactiveAllAndShow(table);
        // Nothing is scrolled within the call itself; the scroll waits for a frame.
        EXPECT_TRUE(scrolls.empty());
        fixture.host.StepFrames(2);
        // Two frames are stepped and exactly one scroll is seen, so it is not repeated.
        ASSERT_EQ(scrolls.size(), 1u);
        EXPECT_FLOAT_EQ(scrolls[0].x, 0);
        EXPECT_FLOAT_EQ(scrolls[0].y, c.expectedY);
    }
}

TEST_F(ViewsTest, TheRecyclingListKeepsOnlyVisibleRowsAliveEvenAfterAJumpPastThemAll) {
    auto* viewportRect = AddLive<RectTransform>("viewport");
    viewportRect->Place({0.5f, 0.5f}, {}, {600, 450});
    GameObject* contentObject = viewportRect->Owner().CreateChild("content");
    auto* content = contentObject->AddComponent<RectTransform>();
    content->Place({0.5f, 1}, {}, {600, 0});
    // With the pivot at the top edge, anchoredPosition.y is the distance scrolled down.
    content->pivot = {0.5f, 1};
    auto* smart = contentObject->AddComponent<SmartListView>();
    smart->contentView = content;
    smart->viewport = viewportRect;
    smart->itemTemplate = &rowTemplate;
    smart->itemHeight = 100;
    smart->layoutConfig = {.paddingTop = 10, .paddingBottom = 20, .spacing = 5};
    smart->activeItemCount = 6;
    std::vector<int> setups;
    smart->Setup(100, [&](int index, IObjPooler&) { setups.push_back(index); });
    // As many rows as activeItemCount, though row 5 starts at 10 + 105 * 5 = 535, below the 450
    // high viewport.
    EXPECT_EQ(setups, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // That is 10525: 100 rows have 99 gaps between them.
    EXPECT_FLOAT_EQ(content->Size().y, 10 + 20 + 100 * 100 + 5 * 99);
    EXPECT_FLOAT_EQ(content->Size().x, 600);

    // Row 60's top sits at 10 + 105 * 60 = 6310: scrolling there leaves no earlier row alive.
    setups.clear();
    content->anchoredPosition = {0, 6310};
    smart->OnMoved();
    std::vector<int> alive;
    for (auto& [index, row] : smart->AliveRows()) alive.push_back(index);
    // The viewport covers 6310 to 6760; row 64 starts at 6730 and row 65 only at 6835.
    EXPECT_EQ(alive, (std::vector<int>{60, 61, 62, 63, 64}));
    EXPECT_EQ(setups, (std::vector<int>{60, 61, 62, 63, 64}));
    EXPECT_LE(contentObject->GetComponentsInChildren<LeaderboardItemView>().size(), 6u) << "rows are reused";

    // A small move keeps what is still in view and adds the row that came in.
    setups.clear();
    content->anchoredPosition = {0, 6310 + 100};
    smart->OnMoved();
    // The viewport now ends at 6860, past row 65's top at 6835; rows 61 to 64 are kept without
    // another setup.
    EXPECT_EQ(setups, (std::vector<int>{65}));
}

TEST_F(ViewsTest, TheChosenTabIsSavedRestoredOnOpeningAndFocused) {
    auto detached = GameObject::Create("group");
    auto* group = detached->AddComponent<GroupLeaderboardView>();
    group->dataStore.objTarget = &fixture.store;
    auto* tabs = detached->AddComponent<ButtonsTabView>();
    std::vector<std::string> calls;
    for (TimeSpanType type : {TimeSpanType::Today, TimeSpanType::Week, TimeSpanType::All}) {
        // Both components sit on one object, since FocusButton matches tabs by owner.
        GameObject* tab = detached->CreateChild(EnumName(type));
        auto* button = tab->AddComponent<ButtonTimeSpan>();
        button->type = type;
        button->actionClick.Bind([group](TimeSpanType t) { group->Show(t); });
        auto* face = tab->AddComponent<ButtonTabView>();
        face->groupActive = {tab->CreateChild("on")};
        face->groupInactive = {tab->CreateChild("off")};
        tabs->buttonTabViews.push_back(face);
        group->buttons.push_back(button);
    }
    group->actionSetTimeSpan.Bind(
        [&](TimeSpanType t) { calls.push_back(std::string("span ") + EnumName(t)); });
    group->actionGetData.Bind([&] { calls.push_back("fetch"); });
    group->actionFocusButton.Bind([tabs](Component* button) { tabs->FocusButton(button); });
    // Saved before the object joins the scene, as OnEnable reads it then.
    fixture.store.SetData<TimeSpanType>(GroupLeaderboardView::kCurrentTimeSpanTypeKey, TimeSpanType::Week);
    GameObject* object = fixture.host.ActiveScene().AddRoot(std::move(detached));

    EXPECT_EQ(calls, (std::vector<std::string>{"span Week", "fetch"}));
    auto activeTabs = [&] {
        // One digit per tab, 1 only when its active face is on and the other off.
        std::string on;
        for (auto* face : tabs->buttonTabViews)
            on += face->groupActive[0]->ActiveSelf() && !face->groupInactive[0]->ActiveSelf() ? "1" : "0";
        return on;
    };
    EXPECT_EQ(activeTabs(), "010");

    calls.clear();
    group->buttons[2]->TriggerClick();
    EXPECT_EQ(calls, (std::vector<std::string>{"span All", "fetch"}));
    EXPECT_EQ(activeTabs(), "001");
    // With Today as the fallback, reading All shows that it was really stored.
    EXPECT_EQ(fixture.store.GetData<TimeSpanType>(GroupLeaderboardView::kCurrentTimeSpanTypeKey,
                                                  TimeSpanType::Today),
              TimeSpanType::All);

    calls.clear();
    // Each enable runs Show with the saved span, now All.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"span All", "fetch"})) << "reopening fetches afresh";
}

TEST(NameText, TruncatesByCharactersAndFormatsThousands) {
    // A name exactly at the limit is left whole.
    EXPECT_EQ(Util::TruncateName("Alexandra", 9), "Alexandra");
    EXPECT_EQ(Util::TruncateName("Alexandra", 8), "Alexand...");
    EXPECT_EQ(Util::TruncateName("Nguyễn Thị", 5), "Nguy...");
    EXPECT_EQ(Util::FormatThousands(0), "0");
    EXPECT_EQ(Util::FormatThousands(999), "999");
    EXPECT_EQ(Util::FormatThousands(1000), "1,000");
    // The minus sign takes no part in the grouping.
    EXPECT_EQ(Util::FormatThousands(-2147483648LL), "-2,147,483,648");
    EXPECT_EQ(Util::FormatThousands(1234567, "."), "1.234.567");
    // The escape takes exactly four hex digits, so 234 stays plain text.
    EXPECT_EQ(Util::FormatThousands(1234, "\u00a0"), "1\u00a0234") << "a separator of several bytes";
}

}  // namespace
}  // namespace ly
