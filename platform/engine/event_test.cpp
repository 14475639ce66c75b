/*
 * Checks the order of subscribers, changes made while an event is raised, moving, and the scoped
 * Subscription. Most callbacks append to a local list that is compared as a whole, so a missing
 * call, an extra one or a wrong order fails alike.
 */
#include "platform/engine/event.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace ly {
namespace {

TEST(EventTest, SubscribersRunInOrderAndUnsubscribeRemovesOneSubscription) {
    Event<int> e;
    std::vector<std::string> calls;
    EventToken a = e.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    EventToken b = e.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    // Does the same as the first callback but has its own token. Removing `a` therefore leaves
    // this one, which runs after b: the second raise gives b2, a2.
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
    // Declared before the lambdas, which capture the tokens by reference and read them only during
    // the raise, when Subscribe has already filled them in.
    EventToken first = 0, second = 0, self = 0;
    first = e.Subscribe([&] {
        calls.push_back("first");
        e.Unsubscribe(second);                           // a later one, not yet called
        e.Subscribe([&] { calls.push_back("added"); });  // waits for the next raise
    });
    second = e.Subscribe([&] { calls.push_back("second"); });
    self = e.Subscribe([&] {
        // The raise's snapshot shares ownership of the entry, so this lambda and its captures
        // outlive their removal from the list.
        std::string keep = "self";  // runs to its end although it removes itself
        e.Unsubscribe(self);
        calls.push_back(keep);
    });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}));
    calls.clear();
    // Otherwise the next raise would record "first" again and add one more subscriber. The other
    // two were removed in the first raise, which leaves only "added".
    e.Unsubscribe(first);
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST(EventTest, ResubscribeDropsTheEarlierSubscription) {
    Event<> e;
    int count = 0;
    EventToken token = 0;
    e.Resubscribe(token, [&] { ++count; });
    // The token is no longer zero, so the first subscription is removed before this one is added;
    // without that, count would be 2.
    e.Resubscribe(token, [&] { ++count; });
    e.Raise();
    EXPECT_EQ(count, 1);
}

// A copy would share the subscriber list with its original.
static_assert(!std::is_copy_constructible_v<Event<int>> && !std::is_copy_assignable_v<Event<int>>);

TEST(EventTest, MovingHandsTheSubscribersOverAndLeavesTheSourceEmpty) {
    Event<> source;
    int count = 0;
    source.Subscribe([&] { ++count; });
    // The move gives the source a new empty list, not a null pointer, so raising it below simply
    // finds nobody to call.
    Event<> moved = std::move(source);
    source.Raise();  // NOLINT(bugprone-use-after-move): a moved-from event stays usable
    moved.Raise();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(source.Count(), 0u);  // NOLINT(bugprone-use-after-move)
}

TEST(EventTest, ScopedSubscriptionEndsWithItsScopeAndOutlivesItsEvent) {
    auto e = std::make_unique<Event<int>>();
    std::vector<int> seen;
    {
        Subscription s = e->Listen([&](int v) { seen.push_back(v); });
        e->Raise(1);
        // Moving empties `s`, so at the end of the block only `moved` cancels. The subscription is
        // live for 2 and gone for 3.
        Subscription moved = std::move(s);
        e->Raise(2);
    }
    e->Raise(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));

    Subscription outliving = e->Listen([&](int v) { seen.push_back(v); });
    Subscription replaced = e->Listen([&](int v) { seen.push_back(-v); });
    // Listen runs before the assignment, so for a moment three subscriptions exist; the assignment
    // then cancels the old one and two remain.
    replaced = e->Listen([&](int v) { seen.push_back(10 * v); });  // the earlier one goes
    EXPECT_EQ(e->Count(), 2u);
    // Frees the subscriber list too. The cancel function holds it only weakly, finds it gone and
    // does nothing.
    e.reset();
    outliving.Reset();  // the event is gone: nothing to do, nothing to crash
    EXPECT_FALSE(outliving.Active());
}

TEST(EventTest, SubscriptionThatEndsDuringARaiseSkipsItsCallback) {
    Event<> e;
    std::vector<std::string> calls;
    // Declared first so that the next lambda can capture it; it gets its subscription before the
    // raise.
    Subscription later;
    Subscription first = e.Listen([&] {
        calls.push_back("first");
        // The snapshot still lists the later callback, but cancelling clears the active flag in
        // their shared entry, and Raise tests that flag before each call.
        later.Reset();
    });
    later = e.Listen([&] { calls.push_back("later"); });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

#ifdef LINKYARD_DEBUG_BUILD
TEST(EventDeathTest, RaisingOffTheMainThreadStopsADebugBuild) {
    Event<> e;
    // The statement runs in a child process, so stopping there doesn't end the test run. The join
    // keeps that process waiting for the thread.
    EXPECT_DEATH(std::thread([&] { e.Raise(); }).join(), "Event::Raise called off the main thread");
}
#endif

}  // namespace
}  // namespace ly
