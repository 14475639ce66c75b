#pragma once
// Timed routines as C++20 coroutines. A routine is a member or free function returning Routine:
//
//   Routine Board::IeShowAnimationFadeIn(float duration) {
//       for (float t = 0; t < duration; t += Time::DeltaTime()) { SetAlpha(t / duration); co_await NextFrame(); }
//       SetAlpha(1);
//   }
//
// Component::StartRoutine runs it at once up to its first wait. Awaitables: NextFrame(),
// Seconds(t) (scaled time, at least one frame, resumes on the first frame whose summed deltas
// reach t), RealSeconds(t), Until(pred), While(pred), and another Routine (runs it to its end).
// Take inputs by value: a coroutine lambda's captures die with the lambda.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace ly {

class Component;
using RoutineId = std::uint64_t;

namespace detail {

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, While };

struct Wait {
    WaitKind kind = WaitKind::None;
    long frame = 0;         // frame in which the wait began
    double amount = 0;      // seconds to wait, or the real-time deadline
    double elapsed = 0;     // scaled seconds summed so far
    std::function<bool()> predicate;
};

struct RoutineTask;
void BeginWait(RoutineTask* task, std::coroutine_handle<> leaf, Wait wait);

}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }

    // Awaiting a routine from another routine runs it inside the same task.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(_handle, {}); }

private:
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

namespace detail {
// Shared shape of every engine awaitable: record the wait on the running task, then suspend.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { BeginWait(h.promise().task, h, std::move(wait)); }
    void await_resume() const noexcept {}
};
}  // namespace detail

detail::WaitAwaiter NextFrame();
detail::WaitAwaiter Seconds(double seconds);
detail::WaitAwaiter RealSeconds(double seconds);
detail::WaitAwaiter Until(std::function<bool()> predicate);
detail::WaitAwaiter While(std::function<bool()> predicate);

// The scheduler the engine loop drives; components reach it through StartRoutine and friends.
class RoutineScheduler {
public:
    static RoutineId Start(Component* owner, Routine routine);
    static void Stop(RoutineId id);
    static void StopAll(const Component* owner);
    static bool IsRunning(RoutineId id);
    // Resumes every routine whose wait is over; called once per frame after Update.
    static void Step();
    // Drops every routine (host shutdown).
    static void Clear();
    static std::size_t Count();
};

}  // namespace ly
