#pragma once
// Task<T>: the result of an asynchronous operation.
//
// A task completes, fails or is cancelled exactly once, on any thread.
// Whoever waits for it is resumed on the main thread: continuations given to
// Then() and coroutines that co_await a task are posted to the main-thread
// queue. A function returning Task<T> may itself be a coroutine (it starts at
// once and runs until its first co_await).
//
// Frame-stepped routines wait for tasks by polling IsDone() once per frame
// (see Routine.h), so they never block the main thread either.

#include "engine/MainThread.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Tamarind::Engine {

enum class TaskStatus { Pending, Completed, Faulted, Cancelled };

// The error a cancelled task reports.
struct TaskCancelled : std::runtime_error {
    TaskCancelled() : std::runtime_error("The task was cancelled.") {}
};

namespace Detail {

template <class T>
struct TaskValue {
    std::optional<T> value;
};
template <>
struct TaskValue<void> {};

template <class T>
class TaskState : public TaskValue<T> {
public:
    mutable std::mutex mutex;
    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations; // run on the main thread
    std::vector<std::function<void()>> inPlace;       // run where the task ends

    // Returns false when the task had already ended.
    template <class Fill>
    bool Finish(TaskStatus s, Fill&& fill)
    {
        std::vector<std::function<void()>> toRun, here;
        {
            std::lock_guard lock(mutex);
            if (status != TaskStatus::Pending) return false;
            fill();
            status = s;
            toRun.swap(continuations);
            here.swap(inPlace);
        }
        for (auto& c : toRun) MainThread::Post(std::move(c));
        for (auto& c : here) c();
        return true;
    }

    // Keeps fn to run on the thread that ends the task; false (fn dropped)
    // when it has ended already.
    bool OnDoneInPlace(std::function<void()> fn)
    {
        std::lock_guard lock(mutex);
        if (status != TaskStatus::Pending) return false;
        inPlace.push_back(std::move(fn));
        return true;
    }

    void OnDone(std::function<void()> fn)
    {
        {
            std::lock_guard lock(mutex);
            if (status == TaskStatus::Pending) {
                continuations.push_back(std::move(fn));
                return;
            }
        }
        MainThread::Post(std::move(fn));
    }
};

} // namespace Detail

template <class T = void>
class TaskSource;

template <class T = void>
class Task {
public:
    using ValueType = T;
    struct promise_type;

    Task() = default;

    TaskStatus Status() const
    {
        if (!state) return TaskStatus::Faulted;
        std::lock_guard lock(state->mutex);
        return state->status;
    }
    bool IsValid() const { return state != nullptr; }
    bool IsDone() const { return Status() != TaskStatus::Pending; }
    bool IsCompleted() const { return Status() == TaskStatus::Completed; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCancelled() const { return Status() == TaskStatus::Cancelled; }

    // The error of a faulted or cancelled task, else null.
    std::exception_ptr Error() const
    {
        if (!state) return std::make_exception_ptr(std::logic_error("empty task"));
        std::lock_guard lock(state->mutex);
        if (state->status == TaskStatus::Cancelled) return std::make_exception_ptr(TaskCancelled());
        return state->error;
    }
    std::string ErrorMessage() const
    {
        auto e = Error();
        if (!e) return {};
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            return ex.what();
        } catch (...) {}
        return "unknown error";
    }

    // The value of a completed task; throws the error of a failed one, and
    // std::logic_error while it is still pending.
    decltype(auto) Result() const
    {
        CheckDone();
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*state->value);
    }

    // Runs fn(task) on the main thread once the task has ended.
    void Then(std::function<void(const Task&)> fn) const
    {
        if (!state) return;
        auto self = *this;
        state->OnDone([self, fn = std::move(fn)] { fn(self); });
    }

    static Task FromError(std::exception_ptr error)
    {
        TaskSource<T> source;
        source.SetError(std::move(error));
        return source.GetTask();
    }
    template <class E>
    static Task FromException(E e)
    {
        return FromError(std::make_exception_ptr(std::move(e)));
    }

    // co_await on a task: resumes on the main thread with its value, or
    // throws its error.
    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> h) const
    {
        state->OnDone([h] { h.resume(); });
    }
    decltype(auto) await_resume() const { return Result(); }

    // co_await task.ResumeWhereDone(): resumes on whichever thread ends the
    // task, without waiting for a frame. For background jobs that go on from
    // one read to the next and touch nothing of the main thread's.
    auto ResumeWhereDone() const
    {
        struct Awaiter {
            Task task;
            bool await_ready() const { return task.IsDone(); }
            bool await_suspend(std::coroutine_handle<> h) const
            {
                return task.state->OnDoneInPlace([h] { h.resume(); });
            }
            decltype(auto) await_resume() const { return task.Result(); }
        };
        return Awaiter{*this};
    }

private:
    template <class>
    friend class TaskSource;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> s) : state(std::move(s)) {}
    void CheckDone() const
    {
        if (!state) throw std::logic_error("empty task");
        std::unique_lock lock(state->mutex);
        switch (state->status) {
        case TaskStatus::Pending: throw std::logic_error("task result read before it ended");
        case TaskStatus::Cancelled: throw TaskCancelled();
        case TaskStatus::Faulted: {
            auto e = state->error;
            lock.unlock();
            std::rethrow_exception(e);
        }
        case TaskStatus::Completed: break;
        }
    }
    std::shared_ptr<Detail::TaskState<T>> state;
};

// The producing side of a task: complete it from any thread.
template <class T>
class TaskSource {
public:
    TaskSource() : state(std::make_shared<Detail::TaskState<T>>()) {}
    Task<T> GetTask() const { return Task<T>(state); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool SetResult(U value)
    {
        return state->Finish(TaskStatus::Completed, [&] { state->value.emplace(std::move(value)); });
    }
    template <class U = T>
        requires std::is_void_v<U>
    bool SetResult()
    {
        return state->Finish(TaskStatus::Completed, [] {});
    }
    bool SetError(std::exception_ptr error)
    {
        return state->Finish(TaskStatus::Faulted, [&] { state->error = std::move(error); });
    }
    template <class E>
    bool SetException(E e)
    {
        return SetError(std::make_exception_ptr(std::move(e)));
    }
    bool SetCancelled()
    {
        return state->Finish(TaskStatus::Cancelled, [] {});
    }
    bool IsDone() const { return GetTask().IsDone(); }

private:
    std::shared_ptr<Detail::TaskState<T>> state;
};

template <class T>
Task<T> FromResult(T value)
{
    TaskSource<T> s;
    s.SetResult(std::move(value));
    return s.GetTask();
}
inline Task<void> CompletedTask()
{
    TaskSource<void> s;
    s.SetResult();
    return s.GetTask();
}

namespace Detail {
template <class T>
struct TaskPromiseBase {
    TaskSource<T> source;
    template <class U>
    void return_value(U&& v)
    {
        source.SetResult(T(std::forward<U>(v)));
    }
};
template <>
struct TaskPromiseBase<void> {
    TaskSource<void> source;
    void return_void() { source.SetResult(); }
};
} // namespace Detail

template <class T>
struct Task<T>::promise_type : Detail::TaskPromiseBase<T> {
    Task get_return_object() { return this->source.GetTask(); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->source.SetError(std::current_exception()); }
};

} // namespace Tamarind::Engine
