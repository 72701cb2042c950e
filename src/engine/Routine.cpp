/*
 * Runs coroutines cooperatively: Start runs one up to its first wait, and each Step polls the
 * waits and resumes those that are ready. An entry holds the root frame, the innermost suspended
 * coroutine as its leaf, and the wait predicate. Nested routines share their parent's entry, so
 * resuming the leaf is enough, and continuations carry control back outward. Stopping sets a flag,
 * and Reap later destroys the frames. Nothing here is locked, so use a scheduler from one thread.
 */
#include "engine/Routine.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <algorithm>

namespace Tamarind::Engine {

Routine& Routine::operator=(Routine&& o) noexcept
{
    if (this != &o) {
        // The old frame is freed before the new one is taken, and the source is cleared so that a
        // frame has a single owner.
        if (handle) handle.destroy();
        handle = o.handle;
        o.handle = nullptr;
    }
    return *this;
}

Routine::~Routine()
{
    if (handle) handle.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept
{
    auto& p = h.promise();
    // A finished nested routine jumps straight to its awaiting parent; a root has none, and the
    // no-op returns control to Resume.
    if (p.continuation) return p.continuation;
    return std::noop_coroutine();
}

void Routine::PredicateAwaiter::await_suspend(Handle h)
{
    auto* entry = promise->entry;
    entry->leaf = h;
    // Set even if the routine has just stopped itself, which is why Step checks stopRequested as
    // well as wait.
    entry->wait = std::move(ready);
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept
{
    auto& p = handle.promise();
    p.continuation = parent;
    // Shared before the child runs, because its own waits reach the scheduler through the entry.
    p.entry = parent.promise().entry;
    return handle;
}

void Routine::await_resume()
{
    // Passes a nested routine's exception to the parent's co_await; one that leaves the root is
    // logged by Resume.
    if (handle && handle.promise().error) std::rethrow_exception(handle.promise().error);
}

Routine::PredicateAwaiter Routine::promise_type::await_transform(Seconds s)
{
    const auto& t = entry->scheduler->Time();
    double until = t.time + s.seconds;
    const FrameTime* tp = &t;
    // The deadline is fixed now and the frame time read at each poll. The tolerance keeps rounding
    // from costing an extra frame.
    return {[tp, until] { return tp->time >= until - 1e-9; }, this};
}

Routine::PredicateAwaiter Routine::promise_type::await_transform(RealSeconds s)
{
    const Clock* clock = &entry->scheduler->GetClock();
    // Measured on the monotonic clock, independent of the frame time.
    double until = clock->MonotonicSeconds() + s.seconds;
    return {[clock, until] { return clock->MonotonicSeconds() >= until; }, this};
}

Routine::PredicateAwaiter Routine::promise_type::await_transform(NextFrame)
{
    // Ready at its first poll, yet Step visits an entry once, so a routine resumed there waits for
    // the next Step.
    return {[] { return true; }, this};
}

Routine::PredicateAwaiter Routine::promise_type::await_transform(Frames f)
{
    // Shared because std::function may be copied and copies must count together. A count of 3 is
    // ready on the third poll; 1, 0 and negative counts on the first.
    auto left = std::make_shared<int>(f.count);
    return {[left] { return --*left <= 0; }, this};
}

bool RoutineHandle::IsRunning() const
{
    auto e = entry.lock();
    return e && !e->finished && !e->stopRequested;
}

void RoutineHandle::Stop() const
{
    if (auto e = entry.lock()) {
        // The frame survives until a Reap, so a routine may stop itself while running.
        e->stopRequested = true;
        e->wait = nullptr;
    }
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine)
{
    RoutineHandle handle;
    if (!routine.Valid()) return handle;
    static std::uint64_t counter = 0;
    auto entry = std::make_shared<RoutineEntry>();
    entry->scheduler = this;
    entry->host = host;
    entry->root = routine.Release();
    // The entry now owns the frame, and this link must exist before Resume, since the first
    // co_await reads it.
    entry->root.promise().entry = entry.get();
    entry->leaf = entry->root;
    entry->order = ++counter;
    entries.push_back(entry);
    handle.entry = entry;
    Resume(entry);
    // Frees a routine that ended without waiting, unless another routine is running; then a later
    // Reap does it.
    if (runningStack.empty() && (entry->finished || entry->stopRequested)) Reap();
    return handle;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineEntry>& entry)
{
    // Marks the frame as executing so Reap spares it. A stack is needed because a routine may
    // start another.
    runningStack.push_back(entry.get());
    entry->wait = nullptr;
    entry->leaf.resume();
    runningStack.pop_back();
    if (entry->root.done()) {
        entry->finished = true;
        if (auto error = entry->root.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error("Routine ended by an exception: {}", e.what());
            } catch (...) {
                Log::Error("Routine ended by an unknown exception");
            }
        }
    }
}

void RoutineScheduler::StopHost(const Component* host)
{
    for (auto& e : entries)
        if (e->host == host) {
            e->stopRequested = true;
            e->wait = nullptr;
        }
    Reap();
}

void RoutineScheduler::StopAll()
{
    for (auto& e : entries) e->stopRequested = true;
    Reap();
}

void RoutineScheduler::Step()
{
    // Routines started during this step wait until the next one.
    auto snapshot = entries;
    for (auto& entry : snapshot) {
        // Checked per entry, as a routine resumed earlier in this pass may have stopped this one;
        // the snapshot keeps its entry alive.
        if (entry->finished || entry->stopRequested || !entry->wait) continue;
        bool ready = false;
        try {
            ready = entry->wait();
        } catch (const std::exception& e) {
            Log::Error("Routine wait failed: {}", e.what());
            // A throwing wait ends the routine; the exception is not passed into it.
            entry->stopRequested = true;
            continue;
        }
        if (ready) Resume(entry);
    }
    Reap();
}

bool RoutineScheduler::IsRunningChain(const RoutineEntry* e) const
{
    return std::find(runningStack.begin(), runningStack.end(), e) != runningStack.end();
}

void RoutineScheduler::Reap()
{
    // A routine that is running right now is freed once it has suspended.
    std::vector<std::shared_ptr<RoutineEntry>> dead;
    std::erase_if(entries, [&](const std::shared_ptr<RoutineEntry>& e) {
        if ((e->finished || e->stopRequested) && !IsRunningChain(e.get())) {
            // Destruction waits until the erase is over, because destructors of a frame's locals
            // may call back into the scheduler and change entries.
            dead.push_back(e);
            return true;
        }
        return false;
    });
    for (auto& e : dead) {
        e->finished = true;
        if (e->root) {
            auto root = e->root;
            // Cleared first so a nested call cannot destroy the frame twice. Destroying the root
            // also frees the nested routines held in it.
            e->root = nullptr;
            root.destroy();
        }
    }
}

} // namespace Tamarind::Engine
