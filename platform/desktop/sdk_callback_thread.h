#pragma once
// The thread a platform stand-in calls back from, as a real SDK does: work posted here runs on it,
// in order of due time (posting order among equal times). The destructor drops what is still
// pending and joins the thread.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace ly {

class SdkCallbackThread {
public:
    SdkCallbackThread();
    ~SdkCallbackThread();
    SdkCallbackThread(const SdkCallbackThread&) = delete;
    SdkCallbackThread& operator=(const SdkCallbackThread&) = delete;

    // Thread-safe.
    void Post(std::function<void()> work, double delaySeconds = 0);

private:
    using Clock = std::chrono::steady_clock;
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::multimap<Clock::time_point, std::function<void()>> _pending;
    bool _stopping = false;
    std::thread _thread;  // last: starts once the rest exists
};

}  // namespace ly
