#include "platform/engine/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ly {
namespace {

TEST(EventTest, SubscribersRunInOrderAndUnsubscribeRemovesOneSubscription) {
    Event<int> e;
    std::vector<std::string> calls;
    EventToken a = e.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    EventToken b = e.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    EventToken a2 = e.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    e.Raise(1);
    e.Unsubscribe(a);
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1", "b2", "a2"}));
    EXPECT_EQ(a, 0u) << "the token is spent";
    e.Unsubscribe(a);  // a spent token is ignored
    EXPECT_EQ(e.Count(), 2u);
    (void)b;
    (void)a2;
}

TEST(EventTest, ChangesDuringARaiseAreSafe) {
    Event<> e;
    std::vector<std::string> calls;
    EventToken first = 0, second = 0, self = 0;
    first = e.Subscribe([&] {
        calls.push_back("first");
        e.Unsubscribe(second);                                   // a later one, not yet called
        e.Subscribe([&] { calls.push_back("added"); });          // waits for the next raise
    });
    second = e.Subscribe([&] { calls.push_back("second"); });
    self = e.Subscribe([&] {
        std::string keep = "self";  // runs to its end although it removes itself
        e.Unsubscribe(self);
        calls.push_back(keep);
    });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}));
    calls.clear();
    e.Unsubscribe(first);
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST(EventTest, ResubscribeDropsTheEarlierSubscription) {
    Event<> e;
    int count = 0;
    EventToken token = 0;
    e.Resubscribe(token, [&] { ++count; });
    e.Resubscribe(token, [&] { ++count; });
    e.Raise();
    EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace ly
