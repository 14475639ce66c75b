#pragma once
// Worker threads. The game starts one per five-in-a-row move; the worker shares only its stop and
// finished flags with the main thread and reports through MainThread::Post.

#include <functional>
#include <thread>

namespace ly {

class WorkerThread {
public:
    WorkerThread() = default;
    explicit WorkerThread(std::function<void()> work) : _thread(std::move(work)) {}
    WorkerThread(WorkerThread&&) = default;
    WorkerThread& operator=(WorkerThread&& other) {
        Join();
        _thread = std::move(other._thread);
        return *this;
    }
    // A worker is always joined before it goes, so no thread outlives its owner.
    ~WorkerThread() { Join(); }

    bool Running() const { return _thread.joinable(); }
    void Join() {
        if (_thread.joinable()) _thread.join();
    }

private:
    std::thread _thread;
};

}  // namespace ly
