/*
 * Checks the two line views and the floating texts on a headless host, with templates built in
 * code instead of loaded. The fixture prepares a hidden red line with its number template, while
 * the other tests build their own objects. Lifetimes are tested by stepping the host's clock.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "connect/effects/green_line_view.h"
#include "connect/effects/text_fly_up.h"
#include "connect/effects/wrong_line_view.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

// Differs from the view's default of 0.3, so the expected positions hold only if the field is
// really used.
constexpr float kOffset = 0.25f;

struct LineViewsTest : ::testing::Test {
    void SetUp() override {
        auto& number = AssetRegistry::Create<Template>("number", [] {
            auto root = GameObject::Create("Number");
            auto* view = root->AddComponent<WrongNumberView>();
            view->textMesh = root->AddComponent<Label>();
            view->offsetDistance = kOffset;
            return root;
        });
        GameObject* red = host.ActiveScene().CreateRoot("RedLine");
        wrong = red->AddComponent<WrongLineView>();
        wrong->lineRenderer = red->AddComponent<LineRenderer>();
        wrong->wrongNumberView = &number;
        // Starts hidden, so that the active check after Show() proves that Show() turned it on.
        red->SetActive(false);
    }

    // The numbers on show, by their text.
    std::map<std::string, Vector3> Numbers() const {
        // Keyed by text, so two active numbers with the same text would count as one and fail the
        // size checks.
        std::map<std::string, Vector3> shown;
        // Numbers handed back to the pool can still be children of the line; the ActiveSelf test
        // leaves them out.
        for (auto* n : wrong->Owner().GetComponentsInChildren<WrongNumberView>(true))
            if (n->Owner().ActiveSelf()) shown[n->textMesh->Text()] = n->GetTransform().Position();
        return shown;
    }

    HeadlessHost host;
    WrongLineView* wrong = nullptr;
};

TEST_F(LineViewsTest, TheRedLineNumbersEachSegmentBesideItsMiddle) {
    // Up, right, then down: a turned-back path whose numbers must not sit on each other.
    std::vector<Vector3> path{{0, 0, 0}, {0, 2, 0}, {3, 2, 0}, {3, 0, 0}};
    wrong->Show(path);
    EXPECT_TRUE(wrong->Owner().ActiveSelf());
    EXPECT_EQ(wrong->lineRenderer->Positions(), path);
    auto numbers = Numbers();
    // Four points make three segments. The second runs right from (0, 2) to (3, 2): its middle is
    // (1.5, 2) and its left is up, which gives (1.5, 2.25).
    ASSERT_EQ(numbers.size(), 3u);
    // Each sits left of its segment's direction, kOffset from the middle.
    std::map<std::string, Vector3> expected{
        {"1", {-kOffset, 1, 0}}, {"2", {1.5f, 2 + kOffset, 0}}, {"3", {3 + kOffset, 1, 0}}};
    for (auto& [text, at] : expected) EXPECT_LT(Vector3::Distance(numbers[text], at), 1e-5f) << text;

    wrong->Show({{0, 0, 0}, {1, 0, 0}});
    numbers = Numbers();
    ASSERT_EQ(numbers.size(), 1u) << "a new line hands the old numbers back";
    EXPECT_LT(Vector3::Distance(numbers["1"], {0.5f, kOffset, 0}), 1e-5f);

    wrong->Hide();
    EXPECT_FALSE(wrong->Owner().ActiveSelf());
    // Hide() turns off only the line's own object, so this relies on the search passing over
    // children of an inactive parent.
    EXPECT_FALSE(wrong->Owner().GetComponentInChildren<WrongNumberView>()) << "its numbers go with it";
}

TEST_F(LineViewsTest, TheGreenLineShowsThePathAndHides) {
    GameObject* object = host.ActiveScene().CreateRoot("GreenLine");
    auto* green = object->AddComponent<GreenLineView>();
    green->lineRenderer = object->AddComponent<LineRenderer>();
    object->SetActive(false);
    // Calls go through the interface, so the overrides are what is tested.
    ILineView& line = *green;
    line.Show({{1, 1, 0}, {1, 4, 0}});
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(green->lineRenderer->PositionCount(), 2);
    line.Hide();
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(LineViewsTest, AFloatingTextShowsWhereAskedAndGoesBackToThePoolAfterItsLifetime) {
    auto& text = AssetRegistry::Create<Template>("text", [] {
        auto root = GameObject::Create("Text");
        root->AddComponent<TextFlyUpView>()->textView = root->AddComponent<Label>();
        return root;
    });
    auto* generator = host.ActiveScene().CreateRoot("Texts")->AddComponent<TextFlyUpGenerator>();
    generator->template_ = &text;
    TextFlyUpView* first = generator->Generate("+10", {2, 3, 0});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->textView->Text(), "+10");
    EXPECT_EQ(first->GetTransform().Position(), (Vector3{2, 3, 0}));
    EXPECT_TRUE(first->Owner().IsChildOf(&generator->Owner()));

    // About 2.9 of the 3 seconds have passed, so the first view is still in use and the pool has
    // to supply another.
    host.StepSeconds(TextFlyUpView::kLifetime - 0.1);
    EXPECT_NE(generator->Generate("+20", {0, 0, 0}), first) << "still rising";
    // The first view is now about 3.1 seconds old but the second only 0.2, so the first is the
    // only one free for reuse below.
    host.StepSeconds(0.2);
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_EQ(generator->Generate("+30", {0, 0, 0}), first) << "reused once its time is up";
}

}  // namespace
}  // namespace ly
