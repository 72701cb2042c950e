#pragma once
// WorkerPool: background threads that share one first-in, first-out queue of
// jobs. Each thread sleeps WakeInterval on the injected clock, then takes at
// most one job and runs it; a job that throws is logged and the thread goes
// on. So a queued job starts within about a second, three threads start at
// most three jobs a second, and jobs start in the order they were added.
//
// Stopping: RequestStop() ends sleeping threads at once and busy ones right
// after their job; queued jobs stay for the next workers. StartWorkers()
// starts a new set only once the previous one has ended, so there are never
// more than ThreadCount threads taking jobs.
//
// Settling, for a frame loop on a VirtualClock: WaitUntilSettled() returns
// once no thread is running a job and none is due to wake (every live thread
// sleeps towards a deadline still ahead of the clock). Jobs left in the queue
// then wait for a wake-up that only advancing the clock brings. A job that
// blocks on something outside (a network answer, a clock sleep of its own)
// keeps the pool unsettled; the time-out, in real time, bounds the wait.
//
// Jobs must return: they start their slow work and hand results back on
// their own (files, a field a main-thread routine polls). Destroying the
// pool stops it and joins its threads.

#include "engine/Clock.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace Tamarind {

class WorkerPool {
public:
    using Job = std::function<void()>;
    static constexpr int DefaultThreadCount = 3;
    static constexpr Engine::Duration WakeInterval = std::chrono::seconds(1);

    explicit WorkerPool(Engine::Clock& clock, int threadCount = DefaultThreadCount);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Any thread; returns at once. An empty job is skipped when taken.
    void AddJob(Job job);
    // Starts ThreadCount threads; false (and nothing started) while threads
    // of an earlier start are still alive.
    bool StartWorkers();
    // The stop flag: set until the next StartWorkers().
    void RequestStop();
    bool IsStopRequested() const;
    // The same flag as a value that outlives the pool (set for good once the
    // pool is gone), for job loops that go on from thread to thread after
    // their job has returned.
    std::shared_ptr<const std::atomic<bool>> StopFlag() const { return stopFlag; }

    int ThreadCount() const { return threadCount; }
    // Threads that have not ended yet (busy ones of a stopped set included).
    int LiveWorkers() const;
    int QueuedJobs() const;
    bool IsSettled() const;
    // True once settled; false when the time-out (real time) passed first.
    bool WaitUntilSettled(std::chrono::milliseconds timeout) const;

private:
    enum class Phase { Sleeping, Busy, Ended };
    struct Slot {
        Phase phase = Phase::Busy;
        Engine::Duration wakeAt{0};
        std::jthread thread;
    };

    void Loop(Slot& slot, std::stop_token stop);
    bool SettledLocked() const;
    void ReapLocked();

    Engine::Clock& clock;
    const int threadCount;
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::deque<Job> queue;
    std::list<Slot> slots; // stable addresses for the threads
    bool stopRequested = false;
    std::shared_ptr<std::atomic<bool>> stopFlag = std::make_shared<std::atomic<bool>>(false);
};

} // namespace Tamarind
