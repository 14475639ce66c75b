/*
 * Runs coroutines on the frame loop. Each started routine becomes a task in one list, with its
 * outermost coroutine (top), the innermost one to resume next (leaf) and the wait it is in. Start
 * runs a task to its first wait, Step resumes those whose wait is over, and awaiting another
 * routine just moves the leaf. Stopping only marks a task; Sweep frees it once neither its own
 * code nor Step's loop is using it.
 */
#include "platform/engine/routine.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/time.h"

namespace ly {
namespace detail {

struct RoutineTask {
    RoutineId id = 0;
    Handle<Component> owner;
    const Component* ownerKey = nullptr;  // for StopAll, valid only while owner lives
    // The only frame the task destroys itself: an awaited child belongs to a Routine inside its
    // parent's frame and goes with it.
    Routine::Handle top;
    std::coroutine_handle<> leaf;
    Wait wait;
    bool finished = false;
    bool stopped = false;
    bool running = false;
};

}  // namespace detail

namespace {

RoutineId g_nextId = 1;
bool g_stepping = false;  // Step sweeps at its end; sweeping earlier would shift its indices

std::vector<std::unique_ptr<detail::RoutineTask>>& Tasks() {
    static std::vector<std::unique_ptr<detail::RoutineTask>> tasks;
    return tasks;
}

detail::RoutineTask* FindTask(RoutineId id) {
    for (auto& t : Tasks())
        if (t->id == id) return t.get();
    return nullptr;
}

// Call at most once per task and frame, since Seconds adds the frame's delta here. The frame in
// which the wait began is not counted: Seconds(0.6) with deltas of 0.25 sums 0.25, 0.5, 0.75 and
// ends on the third frame.
bool WaitIsOver(detail::Wait& w) {
    using detail::WaitKind;
    if (w.kind == WaitKind::None) return true;
    if (Time::FrameCount() <= w.frame) return false;  // every wait lasts at least one frame
    switch (w.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: w.elapsed += Time::DeltaTime(); return w.elapsed >= w.amount;
        case WaitKind::RealSeconds: return Time::RealtimeSinceStartup() >= w.amount;
        case WaitKind::Until: return w.predicate();
        case WaitKind::While: return !w.predicate();
        case WaitKind::None: return true;
    }
    return true;
}

void Resume(detail::RoutineTask& task) {
    task.running = true;
    try {
        task.leaf.resume();
    } catch (...) {
        // unhandled_exception already logged; nothing may escape into the frame loop
        task.stopped = true;
    }
    task.running = false;
}

// Frees the frames of tasks that ended or were stopped, unless one of them is running right now.
void Sweep() {
    if (g_stepping) return;
    auto& tasks = Tasks();
    for (std::size_t i = 0; i < tasks.size();) {
        auto& t = *tasks[i];
        if ((t.finished || t.stopped) && !t.running) {
            auto top = t.top;
            // The task leaves the list before its frame is destroyed, because destructors of the
            // routine's locals may call the scheduler and change the list.
            auto doomed = std::move(tasks[i]);
            tasks.erase(tasks.begin() + static_cast<long>(i));
            if (top) top.destroy();
        } else {
            ++i;
        }
    }
}

}  // namespace

namespace detail {
void BeginWait(RoutineTask* task, std::coroutine_handle<> leaf, Wait wait) {
    wait.frame = Time::FrameCount();
    // Turns the duration into a deadline when the wait begins, not when the awaitable was made.
    if (wait.kind == WaitKind::RealSeconds) wait.amount += Time::RealtimeSinceStartup();
    task->leaf = leaf;
    task->wait = wait;
}
}  // namespace detail

// A finished child hands control straight to its parent, in the same frame. If the task was
// stopped, the parent is not resumed and control returns to Resume. An outermost routine stays
// suspended here until Sweep destroys it.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
    auto& p = self.promise();
    if (p.continuation && !p.task->stopped) {
        p.task->leaf = p.continuation;
        p.task->wait = {};
        return p.continuation;
    }
    if (!p.continuation) p.task->finished = true;
    return std::noop_coroutine();
}

// The exception ends here and does not reach an awaiting parent: the whole task is marked stopped,
// parents included.
void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Component* owner = task ? task->owner.Get() : nullptr;
    Log::Error("Routine stopped by an exception: " + what, owner);
    if (task) task->stopped = true;
}

// The child joins the parent's task, so its waits are recorded there, and returning its handle
// starts it without losing a frame.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto* task = parent.promise().task;
    _handle.promise().task = task;
    _handle.promise().continuation = parent;
    task->leaf = _handle;
    task->wait = {};
    return _handle;
}

detail::WaitAwaiter NextFrame() { return {detail::Wait{detail::WaitKind::NextFrame, 0, 0, 0, {}}}; }
detail::WaitAwaiter Seconds(double seconds) {
    return {detail::Wait{detail::WaitKind::Seconds, 0, seconds, 0, {}}};
}
detail::WaitAwaiter RealSeconds(double seconds) {
    return {detail::Wait{detail::WaitKind::RealSeconds, 0, seconds, 0, {}}};
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    MainThread::AssertCurrent("StartRoutine");
    if (!routine.Valid()) return 0;
    auto task = std::make_unique<detail::RoutineTask>();
    task->id = g_nextId++;
    task->owner = Handle<Component>(owner);
    task->ownerKey = owner;
    task->top = routine.Release();
    task->top.promise().task = task.get();
    task->leaf = task->top;
    auto* raw = task.get();
    // Copied now because the Sweep below may free the task.
    RoutineId id = raw->id;
    // Listed before its first run, so the routine's own code can already query or stop it by id.
    Tasks().push_back(std::move(task));
    Resume(*raw);  // runs to its first wait, as the game expects
    if (raw->finished || raw->stopped) Sweep();
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    // A routine that stops itself runs on to its next suspension, as Sweep spares a running task.
    if (auto* t = FindTask(id)) t->stopped = true;
    Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& t : Tasks())
        if (t->ownerKey == owner) t->stopped = true;
    Sweep();
}

bool RoutineScheduler::IsRunning(RoutineId id) {
    auto* t = FindTask(id);
    return t && !t->finished && !t->stopped;
}

void RoutineScheduler::Step() {
    auto& tasks = Tasks();
    g_stepping = true;
    // Index loop: routines started during the step are appended and wait for the next frame.
    for (std::size_t i = 0, n = tasks.size(); i < n && i < tasks.size(); ++i) {
        auto* t = tasks[i].get();
        if (t->finished || t->stopped) continue;
        // Checked before the wait, whose predicate may reach the owner through `this`.
        if (!t->owner) {
            t->stopped = true;
            continue;
        }
        bool over = false;
        // Predicates run outside the coroutine, so their exceptions never reach
        // unhandled_exception.
        try {
            over = WaitIsOver(t->wait);
        } catch (const std::exception& e) {
            Log::Error(std::string("Routine stopped by an exception: ") + e.what(), t->owner.Get());
            t->stopped = true;
        }
        if (over && !t->stopped) Resume(*t);
    }
    // Must be cleared first, or Sweep returns without freeing anything.
    g_stepping = false;
    Sweep();
}

void RoutineScheduler::Clear() {
    for (auto& t : Tasks()) t->stopped = true;
    Sweep();
}

std::size_t RoutineScheduler::Count() {
    std::size_t n = 0;
    for (auto& t : Tasks())
        if (!t->finished && !t->stopped) ++n;
    return n;
}

}  // namespace ly
