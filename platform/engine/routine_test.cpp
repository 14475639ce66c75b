/*
 * Checks the timing, nesting and stopping of routines by stepping a headless host and comparing
 * what the routines recorded. Runner supplies small routines that log to `steps` or bump
 * `counter`, and the fixture gives each test a new host with one Runner on an object named
 * "runner". A routine runs to its first wait as soon as it is started, so expected values include
 * work done before the first step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

class Runner : public Component {
public:
    std::vector<std::string> steps;
    int counter = 0;
    bool flag = false;

    Routine IeSeconds(double t) {
        steps.push_back("begin@" + std::to_string(Time::FrameCount()));
        co_await Seconds(t);
        steps.push_back("end@" + std::to_string(Time::FrameCount()));
    }
    // Never ends by itself. The counter reads 1 right after the start and grows by one per frame,
    // which shows exactly how many times it was resumed.
    Routine IeCount() {
        for (;;) {
            ++counter;
            co_await NextFrame();
        }
    }
    Routine IeChild(std::string name) {
        steps.push_back(name + ".start");
        co_await NextFrame();
        steps.push_back(name + ".end");
    }
    // Has no wait of its own, so the frames it takes are those of its children.
    Routine IeParent() {
        steps.push_back("parent.start");
        co_await IeChild("a");
        co_await IeChild("b");
        steps.push_back("parent.end");
    }
    Routine IeWaitFlag() {
        // The lambda may be a temporary because it captures only `this` and so has a trivial
        // destructor.
        co_await Until([this] { return flag; });
        steps.push_back("until");
        co_await While([this] { return flag; });
        steps.push_back("while");
    }
    Routine IeThrow() {
        // Waiting first makes the exception arise during a frame step, not inside StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("bad step");
    }
    Routine IeDeactivateSelf() {
        co_await NextFrame();
        Owner().SetActive(false);
        steps.push_back("after SetActive(false)");
        co_await NextFrame();
        steps.push_back("never");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    // Must stay above `runner`, whose initialiser uses it; members are initialised in declaration
    // order.
    HeadlessHost host;
    Runner* runner = host.ActiveScene().CreateRoot("runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, SecondsEndsOnTheFirstFrameWhoseSummedDeltasReachT) {
    struct Case {
        double t;
        float delta;
        long framesAfterStart;
    };
    // With deltas of 0.25, 0.5 is reached exactly on the second frame and 0.6 only on the third,
    // at 0.75. A wait of 0 still takes one frame, and a delta far beyond the wait takes no more
    // than one.
    for (Case c : {Case{0.5, 0.25f, 2}, Case{0.6, 0.25f, 3}, Case{0, 0.25f, 1}, Case{0.1, 1.f, 1}}) {
        runner->steps.clear();
        long start = Time::FrameCount();
        runner->StartRoutine(runner->IeSeconds(c.t));
        // Five frames are more than the longest case needs, so each routine has ended before the
        // checks.
        host.StepFrames(5, c.delta);
        ASSERT_EQ(runner->steps.size(), 2u) << "t=" << c.t;
        EXPECT_EQ(runner->steps[0], "begin@" + std::to_string(start)) << "starts at once";
        EXPECT_EQ(runner->steps[1], "end@" + std::to_string(start + c.framesAfterStart)) << "t=" << c.t;
    }
}

TEST_F(RoutineTest, SecondsFollowsScaledTimeAndRealSecondsDoesNot) {
    // Each step of 0.5 now adds 0.25 scaled seconds, so a wait of 1 needs four steps.
    Time::SetTimeScale(0.5f);
    runner->StartRoutine(runner->IeSeconds(1));
    host.StepFrames(3, 0.5f);
    EXPECT_EQ(runner->steps.size(), 1u) << "0.75 scaled seconds so far";
    host.Step(0.5f);
    EXPECT_EQ(runner->steps.size(), 2u);

    bool done = false;
    struct Real : Component {
        Routine Ie(bool* out) {
            co_await RealSeconds(1);
            *out = true;
        }
    };
    auto* real = runner->Owner().AddComponent<Real>();
    real->StartRoutine(real->Ie(&done));
    // The time scale is still 0.5: two steps make a full real second but only half a scaled one,
    // so ending on the second step shows that the scale is ignored.
    host.Step(0.5f);
    EXPECT_FALSE(done);
    host.Step(0.5f);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItToItsEnd) {
    runner->StartRoutine(runner->IeParent());
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"parent.start", "a.start"}));
    // The first frame ends "a" and starts "b" at once; the second ends "b" and the parent with it.
    // The third is spare.
    host.StepFrames(3);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"parent.start", "a.start", "a.end", "b.start", "b.end",
                                                       "parent.end"}));
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, UntilAndWhileCheckTheirConditionEachFrame) {
    runner->StartRoutine(runner->IeWaitFlag());
    host.StepFrames(3);
    EXPECT_TRUE(runner->steps.empty());
    runner->flag = true;
    // This one step ends Until and enters While, which then holds for two frames because the flag
    // is still true.
    host.Step();
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"until"}));
    host.StepFrames(2);
    runner->flag = false;
    host.Step();
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"until", "while"}));
}

// A predicate that owns a share of `held` and waits for it to read `until` (Until) or stop reading
// `whileValue` (While).
class OwningWaiter : public Component {
public:
    bool resumed = false;
    Routine IeUntil(std::shared_ptr<int> held) {
        // A named local lives in the coroutine frame for the whole wait, which is what lets it own
        // a share of `held`.
        auto reached = [held] { return *held == 1; };
        co_await Until(reached);
        resumed = true;
    }
    Routine IeWhile(std::shared_ptr<int> held) {
        auto unchanged = [held] { return *held == 0; };
        co_await While(unchanged);
        resumed = true;
    }
};

TEST_F(RoutineTest, AnOwningPredicateLivesForItsWaitAndIsReleasedOnceWhetherTheWaitEndsOrStops) {
    using Start = Routine (OwningWaiter::*)(std::shared_ptr<int>);
    for (Start start : {&OwningWaiter::IeUntil, &OwningWaiter::IeWhile}) {
        // Both kinds of wait are tried with a normal end and with an early stop, since each path
        // must destroy the coroutine frame.
        for (bool stopEarly : {false, true}) {
            auto* waiter = runner->Owner().AddComponent<OwningWaiter>();
            auto held = std::make_shared<int>(0);
            RoutineId id = waiter->StartRoutine((waiter->*start)(held));
            host.StepFrames(2);
            EXPECT_FALSE(waiter->resumed);
            EXPECT_GT(held.use_count(), 1) << "the waiting predicate still holds its capture";
            if (stopEarly) {
                waiter->StopRoutine(id);
            } else {
                *held = 1;
                host.Step();
                EXPECT_TRUE(waiter->resumed);
            }
            // Only the test's own pointer is left. A frame not yet freed would leave the count
            // higher, and no step follows the stop, so stopping must free the frame at once.
            EXPECT_EQ(held.use_count(), 1) << "released exactly once; stopped early: " << stopEarly;
            DestroyImmediate(waiter);
        }
    }
}

// A temporary predicate that owns something would be destroyed twice inside co_await by GCC 12, so
// the awaitables refuse it at compile time; named predicates and capture-free temporaries are fine.
struct OwningPredicate {
    std::shared_ptr<int> held;
    bool operator()() const { return true; }
};
struct PlainPredicate {
    const bool* flag;
    bool operator()() const { return *flag; }
};
static_assert(!detail::AwaitablePredicate<OwningPredicate>);
// A std::function is refused as a temporary whatever it holds, as its destructor is not trivial.
static_assert(!detail::AwaitablePredicate<std::function<bool()>>);
// An lvalue reference passes because awaiting it neither makes nor destroys a predicate.
static_assert(detail::AwaitablePredicate<OwningPredicate&>);
static_assert(detail::AwaitablePredicate<const OwningPredicate&>);
static_assert(detail::AwaitablePredicate<PlainPredicate>);

TEST_F(RoutineTest, DeactivationStopsRoutinesAndReactivationDoesNotResumeThem) {
    runner->StartRoutine(runner->IeCount());
    host.StepFrames(2);
    // Reads 3: one pass at the start and one for each of two frames.
    int before = runner->counter;
    runner->Owner().SetActive(false);
    host.StepFrames(3);
    runner->Owner().SetActive(true);
    host.StepFrames(3);
    EXPECT_EQ(runner->counter, before);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectStopsAtItsNextWait) {
    runner->StartRoutine(runner->IeDeactivateSelf());
    host.StepFrames(4);
    // Deactivation marks the running routine as stopped but cannot interrupt it, so the line after
    // SetActive still runs and the one after the next wait does not.
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"after SetActive(false)"}));
}

TEST_F(RoutineTest, StopOneStopAllAndDestroy) {
    RoutineId a = runner->StartRoutine(runner->IeCount());
    RoutineId b = runner->StartRoutine(runner->IeCount());
    runner->StopRoutine(a);
    EXPECT_FALSE(runner->IsRoutineRunning(a));
    EXPECT_TRUE(runner->IsRoutineRunning(b));
    runner->StopAllRoutines();
    EXPECT_FALSE(runner->IsRoutineRunning(b));

    // Destroys the component while its routine is waiting; later frames must neither resume it nor
    // keep it counted.
    runner->StartRoutine(runner->IeCount());
    DestroyImmediate(runner);
    host.StepFrames(2);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndStoppedWithoutStoppingTheFrame) {
    LogCapture log;
    runner->StartRoutine(runner->IeThrow());
    // Started second, so it comes after the throwing routine in each step. A final count of 4, one
    // at the start and three frames, shows that the frame with the exception still reached it.
    runner->StartRoutine(runner->IeCount());
    host.StepFrames(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Routine stopped by an exception: bad step"));
    EXPECT_EQ(log.Lines().back().context, "runner");
    EXPECT_EQ(runner->counter, 4);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    runner->Owner().SetActive(false);
    LogCapture log;
    // Calling IeCount only creates the coroutine, suspended before its first line, so a refused
    // start leaves the counter at 0. The id 0 means that nothing was started.
    EXPECT_EQ(runner->StartRoutine(runner->IeCount()), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Coroutine couldn't be started because the game object 'runner' is inactive!"));
    EXPECT_EQ(runner->counter, 0);
}

}  // namespace
}  // namespace ly
