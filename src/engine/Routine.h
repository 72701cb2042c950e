#pragma once
// Frame-stepped routines: C++20 coroutines hosted by a scene component.
//
//     Routine Popup::Reveal(int amount)        // parameters by value
//     {
//         co_await Seconds(0.35f);             // frame time
//         co_await Until([this] { return ready; });
//         co_await someTask;                   // polled once per frame
//         co_await OtherRoutine();             // runs nested, to its end
//     }
//     StartRoutine(Reveal(5));                 // on a Component
//
// A started routine runs at once up to its first wait. Each frame, after the
// components' updates, waiting routines whose condition holds resume, in the
// order in which they were started. Deactivating or destroying the host ends
// its routines, also when the routine itself does it; the routine's frame is
// freed once it has suspended. An exception ends that routine alone and is
// logged. Coroutines take their parameters by value, and no capturing lambda
// is a coroutine (the lambda's captures would dangle).

#include "engine/Task.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamarind::Engine {

class Component;
class RoutineScheduler;
struct RoutineEntry;

// Waits of frame time (scaled), unscaled real seconds of the clock, frames.
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};
struct NextFrame {};
struct Frames {
    int count;
};
// Resumes on the first frame on which the predicate holds.
struct Until {
    std::function<bool()> predicate;
};
// A predicate wait built elsewhere (for example a time-out wait).
struct WaitCondition {
    std::function<bool()> ready;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct PredicateAwaiter {
        std::function<bool()> ready;
        promise_type* promise;
        bool await_ready() { return false; }
        void await_suspend(Handle h);
        void await_resume() {}
    };

    template <class T>
    struct TaskAwaiter {
        Task<T> task;
        promise_type* promise;
        bool await_ready() { return task.IsDone(); }
        void await_suspend(Handle h)
        {
            auto t = task;
            PredicateAwaiter{[t] { return t.IsDone(); }, promise}.await_suspend(h);
        }
        decltype(auto) await_resume() { return task.Result(); }
    };

    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        PredicateAwaiter await_transform(Seconds s);
        PredicateAwaiter await_transform(RealSeconds s);
        PredicateAwaiter await_transform(NextFrame);
        PredicateAwaiter await_transform(Frames f);
        PredicateAwaiter await_transform(Until u) { return {std::move(u.predicate), this}; }
        PredicateAwaiter await_transform(WaitCondition w) { return {std::move(w.ready), this}; }
        template <class T>
        TaskAwaiter<T> await_transform(Task<T> t)
        {
            return {std::move(t), this};
        }
        Routine&& await_transform(Routine&& child) { return std::move(child); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }

    // co_await of a child routine: it runs nested, at once, to its end.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle(h) {}
    Handle Release()
    {
        auto h = handle;
        handle = nullptr;
        return h;
    }
    Handle handle;
};

// Returned by StartRoutine: stops the routine or asks whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    void Stop() const;
    explicit operator bool() const { return IsRunning(); }

private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineEntry> entry;
};

struct FrameTime {
    double time = 0;            // scaled seconds since start
    double unscaledTime = 0;
    float deltaTime = 0;        // scaled
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
};

class Clock;

// Owns every running routine of a scene.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameTime& time, const Clock& clock) : time(time), clock(clock) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component* host, Routine routine);
    // Ends every routine of the host (it was deactivated or destroyed).
    void StopHost(const Component* host);
    void StopAll();
    // Resumes the routines whose waits hold, in start order.
    void Step();
    int Count() const { return static_cast<int>(entries.size()); }

    const FrameTime& Time() const { return time; }
    const Clock& GetClock() const { return clock; }

private:
    friend struct Routine::PredicateAwaiter;
    void Resume(const std::shared_ptr<RoutineEntry>& entry);
    void Reap();
    bool IsRunningChain(const RoutineEntry* e) const;

    const FrameTime& time;
    const Clock& clock;
    std::vector<std::shared_ptr<RoutineEntry>> entries;
    std::vector<const RoutineEntry*> runningStack;
};

struct RoutineEntry {
    RoutineScheduler* scheduler = nullptr;
    const Component* host = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    std::function<bool()> wait;
    bool finished = false;
    bool stopRequested = false;
    std::uint64_t order = 0;
};

} // namespace Tamarind::Engine
