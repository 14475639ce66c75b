/*
 * Runs posted work on one thread that sleeps until the earliest due time. Post and the destructor
 * change the shared state under the mutex, then wake the thread to look again.
 */
#include "platform/desktop/sdk_callback_thread.h"

namespace ly {

SdkCallbackThread::SdkCallbackThread() : _thread([this] { Run(); }) {}

SdkCallbackThread::~SdkCallbackThread() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

void SdkCallbackThread::Post(std::function<void()> work, double delaySeconds) {
    auto due = Clock::now() +
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delaySeconds));
    {
        std::lock_guard lock(_mutex);
        _pending.emplace(due, std::move(work));
    }
    _wake.notify_all();
}

void SdkCallbackThread::Run() {
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        if (_pending.empty()) {
            _wake.wait(lock);
            continue;
        }
        auto first = _pending.begin();
        if (Clock::now() < first->first) {
            // Loops back after waking, as earlier work may have been posted or stopping requested
            // meanwhile.
            _wake.wait_until(lock, first->first);
            continue;
        }
        // Taken out of the map before unlocking, so the work runs without the lock and only once.
        auto work = std::move(first->second);
        _pending.erase(first);
        lock.unlock();  // the work may post more
        if (work) work();
        lock.lock();
    }
}

}  // namespace ly
