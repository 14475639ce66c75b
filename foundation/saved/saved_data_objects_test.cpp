/*
 * Exercises the saved value assets over an in-memory store: defaults, events, display text, range
 * limits, and what happens without a store or with unusable content. Assets made for the same key
 * share the store's entry but not their subscribers. Most checks therefore look at both the asset
 * and the store, and the recorded raises show which writes were announced.
 */
#include "foundation/saved/saved_data_objects.h"

#include <gtest/gtest.h>

#include <limits>

#include "foundation/saved/saved_scene_fixture.h"
#include "foundation/saved/money_store_object.h"

namespace ly {
namespace {

class SavedDataObjectsTest : public ::testing::Test, public SavedSceneFixture {
protected:
    // Every raise of both events, in order.
    template <typename S>
    void Watch(S& saved) {
        // std::to_string turns a bool into "0" or "1", which is why the inversion test expects
        // "changed 0". It takes no string, so Watch works for the numeric and bool assets only.
        saved.OnDataChanged.Subscribe([this](auto v) { raised.push_back("changed " + std::to_string(v)); });
        saved.OnDataObjectChanged.Subscribe([this] { raised.push_back("object changed"); });
    }
    // The parameter takes its type from the asset's own defaultValue, so a literal such as
    // "Player" arrives as a std::string.
    template <typename S>
    S& Make(const std::string& key, decltype(S().defaultValue) defaultValue) {
        return MakeSaved<S>(key, defaultValue);
    }

    std::vector<std::string> raised;
};

TEST_F(SavedDataObjectsTest, AFreshKeyReadsAsItsDefaultAndStoresIt) {
    auto& level = Make<SavedDataIntObject>("Level", 1);
    auto& sound = Make<SavedDataBoolObject>("Sound", true);
    auto& name = Make<SavedDataStringObject>("Name", "Player");
    EXPECT_EQ(level.Value(), 1);
    EXPECT_TRUE(sound.Value());
    EXPECT_EQ(name.Value(), "Player");
    // No test line wrote anything, so the three entries come from the reads above.
    EXPECT_EQ(store.dict.Count(), 3u);
    // The fallback 99 differs from the default, so a 1 here must have come from the store.
    EXPECT_EQ(store.GetData<std::int32_t>("Level", 99), 1);
}

TEST_F(SavedDataObjectsTest, AWriteRaisesTheWritersEventsOnceEachInOrderAndOthersSeeTheValue) {
    auto& level = Make<SavedDataIntObject>("Level", 5);
    auto& sameKey = Make<SavedDataIntObject>("Level", 0);
    int otherRaises = 0;
    sameKey.OnDataObjectChanged.Subscribe([&] { ++otherRaises; });
    Watch(level);

    // The key is still absent, so the read inside AddInt stores 5 without an event, and the write
    // of 8 is the one announced.
    level.AddInt(3);
    EXPECT_EQ(raised, (std::vector<std::string>{"changed 8", "object changed"}));
    // The second asset's own default is 0, so 8 can come only from the shared entry.
    EXPECT_EQ(sameKey.Value(), 8);
    EXPECT_EQ(otherRaises, 0);

    level.SetValue(8);
    EXPECT_EQ(raised.size(), 4u) << "an equal value is still written and announced";
}

TEST_F(SavedDataObjectsTest, InvertingTwiceRestoresTheValueAndAnnouncesBoth) {
    auto& music = Make<SavedDataBoolObject>("Music", true);
    Watch(music);
    music.InvertValue();
    EXPECT_FALSE(music.Value());
    music.InvertValue();
    EXPECT_TRUE(music.Value());
    EXPECT_EQ(raised,
              (std::vector<std::string>{"changed 0", "object changed", "changed 1", "object changed"}));
}

TEST_F(SavedDataObjectsTest, EveryKindRendersItsDefaultText) {
    auto& level = Make<SavedDataIntObject>("Level", 0);
    auto& on = Make<SavedDataBoolObject>("On", true);
    auto& off = Make<SavedDataBoolObject>("Off", false);
    auto& volume = Make<SavedDataFloatObject>("Volume", 0.1f);
    auto& hearts = Make<SavedDataDoubleObject>("Hearts", 1234.5);
    auto& country = Make<SavedDataStringObject>("Country", "VN");
    std::vector<std::pair<IEventDataObject*, std::string>> cases = {{&level, "1"},       {&on, "True"},
                                                                    {&off, "False"},     {&volume, "0.1"},
                                                                    {&hearts, "1234.5"}, {&country, "VN"}};
    for (auto& [saved, text] : cases) EXPECT_EQ(saved->GetValueString(), text);
    // The raw value stays 0 although the text above is "1"; the shift by one belongs to the
    // display alone.
    EXPECT_EQ(std::get<std::int32_t>(level.GetObjectValue()), 0);
}

TEST_F(SavedDataObjectsTest, AddIntHoldsAtTheIntRange) {
    auto& count = Make<SavedDataIntObject>("Count", 2147483600);
    // The plain sum, 2147483700, is 53 past the largest int.
    count.AddInt(100);
    EXPECT_EQ(count.Value(), 2147483647);
    EXPECT_EQ(count.GetValueString(), "2147483648");
}

TEST_F(SavedDataObjectsTest, MoneyChangesShareTheObjectChangedSubscribers) {
    auto& gold = Make<MoneyStoreObject>("Gold", 100);
    IMoneyStore& money = gold;
    int calls = 0;
    EventToken token = money.OnMoneyChanged().Subscribe([&] { ++calls; });
    gold.AddMoney(50);
    EXPECT_DOUBLE_EQ(money.Money(), 150);
    gold.MaxMoney();
    EXPECT_DOUBLE_EQ(gold.Value(), 1000150);
    // The token came from OnMoneyChanged, yet it works here because both names lead to one event.
    // The reset that follows is not counted, so calls stays at 2.
    gold.OnDataObjectChanged.Unsubscribe(token);
    gold.ResetMoney();
    EXPECT_DOUBLE_EQ(money.Money(), 0);
    EXPECT_EQ(calls, 2);
}

TEST_F(SavedDataObjectsTest, WithoutAStoreEveryAccessWarnsAndChangesNothing) {
    auto& level = Make<SavedDataIntObject>("Level", 4);
    // Cuts the asset off from the fixture's store, which stays alive so that its entry count can
    // be checked below.
    level.sourceData.objTarget = nullptr;
    Watch(level);
    LogCapture log;
    EXPECT_EQ(level.Value(), 4);
    level.AddInt(1);
    EXPECT_EQ(log.Count("IDataStorage cannot be null!"), 3) << "the read, then the add's read and write";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "IDataStorage cannot be null!"));
    // SetValue returns before it raises anything, so listeners hear of no change that was not
    // stored.
    EXPECT_TRUE(raised.empty());
    // Even the default returned by the read has not been stored.
    EXPECT_EQ(store.dict.Count(), 0u);
}

// A save is outside input: what it holds must not stop the game.
TEST_F(SavedDataObjectsTest, AnotherKindOrARefusedValueReadsAsTheDefaultWithAWarningAndIsReplaced) {
    auto& level = Make<SavedDataIntObject>("Level", 1);
    // Negative values are of the right kind, so only this predicate can refuse the -3 below.
    level.acceptable = [](std::int32_t v) { return v >= 0; };
    struct Case {
        SavedValue stored;
        std::string warning;
    };
    // The cases are a wrong kind, a null, a refused value and a double, which is not rounded into
    // an int.
    for (const Case& c : {Case{std::string("ten"), "(saved value is string, not int)"},
                          Case{SavedValue(), "null"}, Case{std::int32_t{-3}, "(-3)"}, Case{2.5, "double"}}) {
        store.SetValue("Level", c.stored);
        // A capture for each case keeps its line count apart from the warnings of earlier cases.
        LogCapture log;
        EXPECT_EQ(level.Value(), 1);
        ASSERT_EQ(log.Lines().size(), 1u) << c.warning;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        // rfind from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(log.Lines()[0].text.rfind("Saved value \"Level\" is unusable (", 0), 0u)
            << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find(c.warning), std::string::npos) << log.Lines()[0].text;
        EXPECT_EQ(store.GetData<std::int32_t>("Level", 99), 1) << "the default is stored in its place";
    }
    // A usable value must pass through silently and not be replaced by the default.
    store.SetData("Level", 7);
    LogCapture log;
    EXPECT_EQ(level.Value(), 7);
    EXPECT_TRUE(log.Lines().empty());
}

// CountUp works on the store itself, with no asset or predicate involved. A stored 4 becomes 5,
// and the largest int stays put without a warning. A negative count or the text "9" is dropped
// with a warning, and counting restarts from 0, giving 1.
TEST_F(SavedDataObjectsTest, ASavedCountGoesUpByOneHeldAtTheIntRangeAndStartsAgainWhenUnusable) {
    struct Case {
        SavedValue stored;
        std::int32_t after;
        bool warned;
    };
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    for (const Case& c :
         {Case{SavedValue(std::int32_t{4}), 5, false}, Case{SavedValue(kMax), kMax, false},
          Case{SavedValue(std::int32_t{-7}), 1, true}, Case{SavedValue(std::string("9")), 1, true}}) {
        store.SetValue("Opened", c.stored);
        LogCapture log;
        EXPECT_EQ(store.CountUp("Opened"), c.after) << DescribeValue(c.stored);
        // Reading back shows that the new count was stored as well as returned.
        EXPECT_EQ(store.GetData<std::int32_t>("Opened", 0), c.after);
        EXPECT_EQ(log.Lines().size(), c.warned ? 1u : 0u) << DescribeValue(c.stored);
    }
    // An absent key counts from 0 as well.
    store.DeleteData("Opened");
    EXPECT_EQ(store.CountUp("Opened"), 1);
}

}  // namespace
}  // namespace ly
