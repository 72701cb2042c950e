/*
 * Runs queued jobs on background threads, with one list slot per thread. A slot alternates between
 * Sleeping and Busy until a stop makes it Ended. One mutex guards the slots and the queue, but
 * threads sleep and run jobs without holding it. StartWorkers fills the slots, Loop moves them on,
 * and the settle checks read them.
 */
#include "core/workers/WorkerPool.h"

#include "engine/Log.h"

namespace Tamarind {

namespace {
// How often WaitUntilSettled looks again when nothing signals it (a system
// clock moves on by itself).
constexpr auto SettlePoll = std::chrono::milliseconds(5);
} // namespace

WorkerPool::WorkerPool(Engine::Clock& clock, int threadCount) : clock(clock), threadCount(threadCount) {}

WorkerPool::~WorkerPool()
{
    std::list<Slot> ending;
    {
        std::lock_guard lock(mutex);
        stopRequested = true;
        *stopFlag = true;
        for (auto& s : slots) s.thread.request_stop();
        // Splicing moves the list nodes without copying them, so the Slot reference each Loop
        // holds stays valid until its thread is joined.
        ending.splice(ending.end(), slots);
    }
    // Joined outside the lock: the threads take it on their way out.
    for (auto& s : ending)
        if (s.thread.joinable()) s.thread.join();
}

void WorkerPool::AddJob(Job job)
{
    std::lock_guard lock(mutex);
    queue.push_back(std::move(job));
}

bool WorkerPool::StartWorkers()
{
    std::lock_guard lock(mutex);
    ReapLocked();
    // Leaving before the flag is cleared keeps the stop visible to a job that is still finishing.
    if (!slots.empty()) return false;
    stopRequested = false;
    *stopFlag = false;
    for (int i = 0; i < threadCount; ++i) {
        auto& slot = slots.emplace_back();
        // Set before the thread exists, so it has a deadline from the start: started at 10 s, it
        // is first due at 11 s.
        slot.wakeAt = clock.Monotonic() + WakeInterval;
        slot.phase = Phase::Sleeping;
        slot.thread = std::jthread([this, &slot](std::stop_token stop) { Loop(slot, stop); });
    }
    return true;
}

void WorkerPool::RequestStop()
{
    std::lock_guard lock(mutex);
    stopRequested = true;
    *stopFlag = true;
    for (auto& s : slots) s.thread.request_stop();
}

bool WorkerPool::IsStopRequested() const
{
    std::lock_guard lock(mutex);
    return stopRequested;
}

void WorkerPool::Loop(Slot& slot, std::stop_token stop)
{
    Engine::Duration wakeAt;
    {
        std::lock_guard lock(mutex);
        wakeAt = slot.wakeAt;
    }
    for (;;) {
        bool woke = clock.SleepUntil(wakeAt, stop);
        Job job;
        {
            std::lock_guard lock(mutex);
            // RequestStop takes the same mutex, so a stop is either seen here, with the queue
            // untouched, or comes after the job is taken. VirtualClock can report a reached
            // deadline despite a stop, hence both tests.
            if (!woke || stop.stop_requested()) break;
            slot.phase = Phase::Busy;
            if (!queue.empty()) {
                job = std::move(queue.front());
                queue.pop_front();
            }
        }
        if (job) {
            try {
                job();
            } catch (const std::exception& e) {
                Engine::Log::Error("[Worker] A job failed: {}", e.what());
            } catch (...) {
                Engine::Log::Error("[Worker] A job failed with an unknown error.");
            }
        }
        {
            // The interval counts from the end of the job: one that starts at 1 s and takes 2.5 s
            // puts the next wake at 4.5 s.
            std::lock_guard lock(mutex);
            // Sleeping from before the deadline is set, so a settle check
            // never sees a sleeper without its deadline.
            wakeAt = clock.Monotonic() + WakeInterval;
            slot.wakeAt = wakeAt;
            slot.phase = Phase::Sleeping;
        }
        changed.notify_all();
    }
    {
        std::lock_guard lock(mutex);
        slot.phase = Phase::Ended;
    }
    changed.notify_all();
}

// Needs the mutex held. Joining under it cannot deadlock, because setting Ended is the last time a
// thread takes it.
void WorkerPool::ReapLocked()
{
    for (auto it = slots.begin(); it != slots.end();) {
        if (it->phase == Phase::Ended) {
            it->thread.join(); // it has left Loop; only its return is left
            it = slots.erase(it);
        } else {
            ++it;
        }
    }
}

int WorkerPool::LiveWorkers() const
{
    std::lock_guard lock(mutex);
    int live = 0;
    for (auto& s : slots)
        if (s.phase != Phase::Ended) ++live;
    return live;
}

int WorkerPool::QueuedJobs() const
{
    std::lock_guard lock(mutex);
    return static_cast<int>(queue.size());
}

// Needs the mutex held. A thread that is due but has not run yet still reads Sleeping, so its
// deadline is compared too: with the clock at 1 s, wakeAt 1 s is unsettled and 2 s is settled.
bool WorkerPool::SettledLocked() const
{
    auto now = clock.Monotonic();
    for (auto& s : slots) {
        if (s.phase == Phase::Busy) return false;
        // Stopped but not yet out of its sleep: it is about to end.
        if (s.phase == Phase::Sleeping && (s.wakeAt <= now || s.thread.get_stop_token().stop_requested())) return false;
    }
    return true;
}

bool WorkerPool::IsSettled() const
{
    std::lock_guard lock(mutex);
    return SettledLocked();
}

bool WorkerPool::WaitUntilSettled(std::chrono::milliseconds timeout) const
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock lock(mutex);
    while (!SettledLocked()) {
        auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return false;
        changed.wait_for(lock, std::min<std::chrono::steady_clock::duration>(SettlePoll, deadline - now));
    }
    return true;
}

} // namespace Tamarind
