/*
 * Runs one scenario against both counter types, comparing the label with what the change hook saw.
 */
#include "foundation/ui/gold_view.h"

#include <gtest/gtest.h>

#include "foundation/saved/saved_scene_fixture.h"

namespace ly::Ui {
namespace {

template <typename Counter>
class GoldViewTest : public ::testing::Test, public SavedSceneFixture {
protected:
    GoldViewTest() {
        auto object = GameObject::Create("GoldCounter");
        label = object->CreateChild("Amount")->AddComponent<Label>();
        counter = object->template AddComponent<Counter>();
        counter->target = &gold;
        counter->textView = label;
        // Reads the label inside the hook, so each entry is the text that stood just before a
        // refresh.
        counter->onGoldChanged.Bind([this] { seenOnChange.push_back(label->Text()); });
        // Comes last because this enables the counter, and OnEnable neither subscribes nor draws
        // without a target.
        placed = host.ActiveScene().AddRoot(std::move(object));
    }

    // Members are initialised before the constructor body, so the amount already exists when the
    // counter is pointed at it.
    SavedDataDoubleObject& gold = MakeSaved<SavedDataDoubleObject>("Gold", 1234567);
    Label* label = nullptr;
    Counter* counter = nullptr;
    GameObject* placed = nullptr;
    std::vector<std::string> seenOnChange;
};

using Counters = ::testing::Types<GoldView, GoldRichTextView>;
TYPED_TEST_SUITE(GoldViewTest, Counters);

TYPED_TEST(GoldViewTest, ShowsTheShortAmountAndRefreshesAfterTheHookOnEveryChangeWhileActive) {
    // 1234567 is 1234.567 thousand; the text is cut to 1234.5, not rounded up to 1234.6.
    EXPECT_EQ(this->label->Text(), "1234.5K");
    EXPECT_TRUE(this->seenOnChange.empty()) << "activation refreshes without the change hook";

    this->gold.SetValue(999999);
    EXPECT_EQ(this->label->Text(), "999999");
    EXPECT_EQ(this->seenOnChange, std::vector<std::string>{"1234.5K"}) << "the hook runs before the new text";

    this->placed->SetActive(false);
    this->gold.SetValue(2000000000000000);
    EXPECT_EQ(this->label->Text(), "999999");
    this->placed->SetActive(true);
    EXPECT_EQ(this->label->Text(), "2000t");

    this->gold.SetValue(0);
    EXPECT_EQ(this->label->Text(), "0");
    // Three changes leave two entries: the one made while inactive is missing, and a leftover
    // second subscription would have added another.
    EXPECT_EQ(this->seenOnChange.size(), 2u) << "one subscription after re-activation";
}

}  // namespace
}  // namespace ly::Ui
