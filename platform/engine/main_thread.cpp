/*
 * Queues work from any thread and runs it when Drain is called. Post, Drain and Clear share one
 * queue under a mutex, while the main thread's id sits in an atomic and can be checked without the
 * lock.
 */
#include "platform/engine/main_thread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/log.h"

namespace ly {
namespace {

std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
std::atomic<std::thread::id> g_mainThread{std::this_thread::get_id()};

}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(work));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(g_mutex);
        // Taking the batch under the lock but running it outside lets a callback call Post without
        // deadlocking; what it posts waits for the next Drain.
        batch.swap(g_queue);
    }
    for (auto& work : batch) {
        // An exception ends only the callback that threw; the rest of the batch still runs.
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("Posted callback failed: ") + e.what());
        } catch (...) {
            Log::Error("Posted callback failed: unknown exception");
        }
    }
}

void MainThread::Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == g_mainThread; }

void MainThread::AdoptCurrentThread() { g_mainThread = std::this_thread::get_id(); }

void MainThread::AssertCurrent([[maybe_unused]] const char* what) {
#ifdef LINKYARD_DEBUG_BUILD
    if (IsMainThread()) return;
    // Not through the log: the log itself asserts here.
    std::fprintf(stderr, "%s called off the main thread\n", what);
    std::abort();
#endif
}

}  // namespace ly
