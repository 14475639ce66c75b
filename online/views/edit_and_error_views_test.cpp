/*
 * Drives the name editor, the load failure view and the avatar view through live scenes and checks
 * what reaches their hooks, child objects and a recording server. The name tests share a fixture
 * that wires the editor to a label, with a status the request handler reads for each answer. In
 * the view tests, objects are built detached and configured before AddRoot, because joining the
 * active scene may already act on those settings.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "online/sync/online_scene_fixture.h"
#include "online/views/avatar_view.h"
#include "online/views/edit_name_view.h"
#include "online/views/failed_to_load_view.h"
#include "platform/keyboard.h"

namespace ly {
namespace {

using testing::LoginReply;
using testing::OnlineSceneFixture;

struct EditNameTest : ::testing::Test {
    // Declared before scene, whose handler reads it; atomic so that a test may change it while
    // requests are being answered.
    std::atomic<int> status{200};
    OnlineSceneFixture scene{[this](const RecordedRequest& r) -> ListenerReply {
        // Login is answered with success whatever the status, so the status under test applies to
        // the name change alone.
        if (r.target == "/login") return {.body = LoginReply(0)};
        return {.status = status,
                .body = status == 200 ? R"({"success":true})" : R"({"error":"name refused"})"};
    }};
    EditNameView* editor = nullptr;
    std::vector<std::string> shownNames;

    EditNameTest() {
        auto* label = scene.AddLive<PlayerNameEditView>([&](PlayerNameEditView& view) {
            view.actionSetNameView.Bind([this](const std::string& name) { shownNames.push_back(name); });
        });
        editor = scene.AddLive<EditNameView>([&](EditNameView& view) {
            view.leaderboardManager = &scene.manager;
            view.characterLimit = 12;
            view.onChangedName.Bind([label](const std::string& name) { label->TriggerChangeName(name); });
        });
    }
};

TEST_F(EditNameTest, TheKeyboardOpensEmptyForANameAndDoneSendsItAndShowsItWhateverTheAnswer) {
    for (int answer : {200, 400}) {
        SCOPED_TRACE(answer);
        status = answer;
        // A name left from the first pass would end the wait below at once.
        shownNames.clear();
        editor->TriggerShowEdit();
        ASSERT_TRUE(Keyboard::IsVisible());
        EXPECT_EQ(Keyboard::Text(), "");
        EXPECT_EQ(Keyboard::Options().placeholder, "Enter Your Name");
        EXPECT_EQ(Keyboard::Options().characterLimit, 12);
        EXPECT_FALSE(Keyboard::Options().multiline);
        EXPECT_FALSE(Keyboard::Options().autocorrection);
        // The twelfth of its 17 characters is the A of Anh, where the limit cuts; accented letters
        // count as one each.
        Keyboard::InputText("Nguyễn Văn Anh Tú");
        Keyboard::Submit();
        ASSERT_TRUE(scene.StepUntil([&] { return !shownNames.empty(); }));
        EXPECT_EQ(shownNames, std::vector<std::string>{"Nguyễn Văn A"}) << "held to the character limit";
        EXPECT_EQ(scene.server.Requests().back().body, R"({"name":"Nguyễn Văn A"})");
    }
}

TEST_F(EditNameTest, ACancelledOrAbandonedKeyboardSendsNothing) {
    editor->TriggerShowEdit();
    Keyboard::InputText("Bo");
    Keyboard::Cancel();
    editor->TriggerShowEdit();
    Keyboard::InputText("Cy");
    // Disabling the editor while _editing is still set makes OnDisable close the keyboard.
    editor->Owner().SetActive(false);
    EXPECT_FALSE(Keyboard::IsVisible()) << "the keyboard goes with the editor";
    // The condition never holds, so this steps for the full 0.3 and gives a wrongly sent request
    // time to arrive.
    scene.StepUntil([] { return false; }, 0.3);
    EXPECT_TRUE(scene.server.Requests().empty());
    EXPECT_TRUE(shownNames.empty());
}

// A web client that only answers the reachability question.
struct ReachabilityOnly : IWebClient {
    bool reachable = true;
    // Drops the request without calling back; the view under test asks about reachability only.
    WebRequestId Send(WebRequest, std::function<void(const WebResponse&)>) override { return 0; }
    void Cancel(WebRequestId) override {}
    void Poll() override {}
    std::size_t Pending() const override { return 0; }
    bool IsNetworkReachable() const override { return reachable; }
};

TEST(FailedToLoadView, TellsAMissingNetworkFromAServerFailure) {
    HeadlessHost host;
    ReachabilityOnly client;
    for (bool reachable : {true, false}) {
        client.reachable = reachable;
        // The view chooses its message in OnEnable, so each case gets a new object.
        auto detached = GameObject::Create("failed");
        auto* view = detached->AddComponent<FailedToLoadView>();
        view->webClient = &client;
        view->serverFailedView = detached->CreateChild("server");
        view->noInternetView = detached->CreateChild("network");
        host.ActiveScene().AddRoot(std::move(detached));
        EXPECT_EQ(view->serverFailedView->ActiveSelf(), reachable);
        EXPECT_EQ(view->noInternetView->ActiveSelf(), !reachable);
    }
}

TEST(AvatarView, ShowsTheNamedPictureOrTheDefaultInItsFrame) {
    HeadlessHost host;
    auto& store = AssetRegistry::Create<AvatarStore>("store");
    auto& fox = AssetRegistry::Create<Sprite>("fox.png");
    auto& silhouette = AssetRegistry::Create<Sprite>("silhouette.png");
    auto& foxAvatar = AssetRegistry::Create<AvatarObject>("fox");
    foxAvatar.texture2D = &fox;
    auto& defaultAvatar = AssetRegistry::Create<AvatarObject>("silhouette");
    defaultAvatar.texture2D = &silhouette;
    // The silhouette is left out of avatars and can be reached only as the default.
    store.avatars = {&foxAvatar};
    store.defaultAvatar = &defaultAvatar;

    auto detached = GameObject::Create("avatar");
    auto* view = detached->AddComponent<AvatarView>();
    view->avatarStore = &store;
    view->groupVip = {detached->CreateChild("vip")};
    view->groupNormal = {detached->CreateChild("plain")};
    Sprite* shown = nullptr;
    view->avatarView.Bind([&](Sprite* sprite) { shown = sprite; });
    host.ActiveScene().AddRoot(std::move(detached));

    view->SetupAvatar("fox");
    EXPECT_EQ(shown, &fox);
    // Neither the empty id nor an unknown one matches fox, so both fall back to the default.
    for (const char* id : {"", "gone"}) {
        view->SetupAvatar(id);
        EXPECT_EQ(shown, &silhouette);
    }
    view->SetVip(true);
    EXPECT_TRUE(view->groupVip[0]->ActiveSelf());
    EXPECT_FALSE(view->groupNormal[0]->ActiveSelf());
    view->SetVip(false);
    EXPECT_FALSE(view->groupVip[0]->ActiveSelf());
    EXPECT_TRUE(view->groupNormal[0]->ActiveSelf());
}

}  // namespace
}  // namespace ly
