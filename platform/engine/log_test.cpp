/*
 * Checks that a capture records while the log is switched off, that lines from worker threads wait
 * for a frame on the main thread, and, in debug builds, that starting a routine on another thread
 * ends the process.
 */
#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

TEST(LogTest, CaptureRecordsWhileTheLogIsSwitchedOffAsInAReleaseBuild) {
    {
        LogCapture capture;
        Log::SetEnabled(false);  // what the game does at start in a release build
        Log::Warning("seen");
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "seen"));
        EXPECT_FALSE(Log::Enabled()) << "the game's own switch is left as it set it";
    }
    // The capture is gone and no sink is left, so a line that got past the switch would show up on
    // stderr.
    testing::internal::CaptureStderr();
    Log::Warning("unseen");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no capture: the switch holds again";
    // The switch is shared by the whole process; resetting it keeps this test from silencing later
    // ones.
    Log::Reset();
}

TEST(LogTest, LinesFromWorkerThreadsReachTheSinksOnTheMainThreadInOrder) {
    HeadlessHost host;
    LogCapture capture;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([w] {
            for (int i = 0; i < 200; ++i)
                Log::Info("worker " + std::to_string(w) + " line " + std::to_string(i));
        });
    // Joining first ensures that all 4 * 200 lines are queued before the single Step that delivers
    // them.
    for (auto& t : workers) t.join();
    EXPECT_TRUE(capture.Lines().empty()) << "sinks are called on the main thread only";
    host.Step();
    ASSERT_EQ(capture.Lines().size(), 800u);
    // Workers may interleave in any way, so order is checked within each worker's own lines.
    for (int w = 0; w < 4; ++w) {
        int next = 0;
        for (auto& line : capture.Lines())
            if (line.text.rfind("worker " + std::to_string(w) + " ", 0) == 0) {
                EXPECT_EQ(line.text, "worker " + std::to_string(w) + " line " + std::to_string(next++));
            }
        EXPECT_EQ(next, 200);
    }
}

#ifdef LINKYARD_DEBUG_BUILD
class Starter : public Component {
public:
    Routine IeWait() { co_await NextFrame(); }
};

TEST(LogDeathTest, StartingARoutineOffTheMainThreadStopsADebugBuild) {
    HeadlessHost host;
    auto* starter = host.ActiveScene().CreateRoot("starter")->AddComponent<Starter>();
    // The statement runs in a child process, whose stderr must match the message.
    EXPECT_DEATH(std::thread([&] { starter->StartRoutine(starter->IeWait()); }).join(),
                 "StartRoutine called off the main thread");
}
#endif

}  // namespace
}  // namespace ly
