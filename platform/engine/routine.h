#pragma once
// Timed routines as C++20 coroutines. A routine is a member or free function returning Routine:
//
//   Routine Board::IeShowAnimationFadeIn(float duration) {
//       for (float t = 0; t < duration; t += Time::DeltaTime()) { SetAlpha(t / duration); co_await
//       NextFrame(); } SetAlpha(1);
//   }
//
// Component::StartRoutine runs it at once up to its first wait. Awaitables: NextFrame(),
// Seconds(t) (scaled time, at least one frame, resumes on the first frame whose summed deltas
// reach t), RealSeconds(t), Until(pred), While(pred), and another Routine (runs it to its end).
// Take inputs by value: a coroutine lambda's captures die with the lambda.
//
// GCC 12 destroys the temporaries of a co_await expression twice. Engine awaiters therefore own
// nothing, and a predicate whose captures own something (a handle, a shared pointer) is a named
// local of the routine, which the frame keeps for the whole wait:
//
//   auto answered = [reply] { return reply->has_value(); };
//   co_await Until(answered);

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace ly {

class Component;
using RoutineId = std::uint64_t;

namespace detail {

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, While };

// A predicate that lives in the waiting routine's frame, called through a plain function pointer.
struct PredicateRef {
    void* target = nullptr;
    bool (*call)(void*) = nullptr;
    bool operator()() const { return call(target); }
};

struct Wait {
    WaitKind kind = WaitKind::None;
    long frame = 0;      // frame in which the wait began
    double amount = 0;   // seconds to wait, or the real-time deadline
    double elapsed = 0;  // scaled seconds summed so far
    PredicateRef predicate;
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
    void await_suspend(Routine::Handle h) { BeginWait(h.promise().task, h, wait); }
    void await_resume() const noexcept {}
};
static_assert(std::is_trivially_destructible_v<WaitAwaiter>, "a doubly destroyed awaiter must be harmless");

// A named predicate, or a temporary one whose destruction does nothing (captures of `this` or
// plain pointers and values): a temporary that owns something would be released twice.
template <class F>
concept AwaitablePredicate =
    std::is_invocable_r_v<bool, std::remove_reference_t<F>&> &&
    (std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>);

template <class F>
WaitAwaiter PredicateWait(WaitKind kind, F& predicate) {
    auto call = [](void* target) -> bool { return (*static_cast<F*>(target))(); };
    return {Wait{kind, 0, 0, 0, PredicateRef{const_cast<void*>(static_cast<const void*>(&predicate)), call}}};
}
}  // namespace detail

detail::WaitAwaiter NextFrame();
detail::WaitAwaiter Seconds(double seconds);
detail::WaitAwaiter RealSeconds(double seconds);
// The predicate is read once a frame, from the next frame on, until it holds (Until) or fails (While).
template <class F>
    requires detail::AwaitablePredicate<F>
detail::WaitAwaiter Until(F&& predicate) {
    return detail::PredicateWait(detail::WaitKind::Until, predicate);
}
template <class F>
    requires detail::AwaitablePredicate<F>
detail::WaitAwaiter While(F&& predicate) {
    return detail::PredicateWait(detail::WaitKind::While, predicate);
}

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
