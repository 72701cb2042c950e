// The worker threads, driven by a virtual clock: the test advances time and
// waits for the pool to settle, as the driver does between frames.
#include "core/workers/WorkerPool.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <set>
#include <thread>

using namespace Tamarind;
using namespace std::chrono_literals;

namespace {

// Real time, unlike the virtual clock: the longest a test waits for the threads before it fails.
constexpr auto SettleTimeout = 5000ms;

class WorkerPoolTest : public ::testing::Test {
protected:
    Engine::VirtualClock clock{Engine::WallTime{}};
    WorkerPool pool{clock};
    std::mutex mutex;
    std::vector<std::pair<int, std::thread::id>> ran;

    // The returned job runs on a worker thread, so it writes to the shared list under the lock.
    WorkerPool::Job Recording(int id)
    {
        return [this, id] {
            std::lock_guard lock(mutex);
            ran.emplace_back(id, std::this_thread::get_id());
        };
    }
    void Step(Engine::Duration d)
    {
        // Moving the clock only makes workers due; the wait lets them finish before a test looks
        // at the results. A failed ASSERT here leaves this helper, not the calling test.
        clock.Advance(d);
        ASSERT_TRUE(pool.WaitUntilSettled(SettleTimeout));
    }
    std::size_t RanCount()
    {
        std::lock_guard lock(mutex);
        return ran.size();
    }
};

} // namespace

TEST_F(WorkerPoolTest, AJobStartsAtTheNextWakeUpNotBefore)
{
    pool.StartWorkers();
    pool.AddJob(Recording(1));
    ASSERT_TRUE(pool.WaitUntilSettled(SettleTimeout)); // queued but not due
    Step(999ms);
    EXPECT_EQ(RanCount(), 0u);
    // The workers wake once a second: 999 ms is too early, and one more millisecond completes the
    // second.
    Step(1ms);
    EXPECT_EQ(RanCount(), 1u);
    EXPECT_EQ(pool.QueuedJobs(), 0);
}

TEST_F(WorkerPoolTest, FourJobsRunThreeAtATimeOnThreeThreadsInOrder)
{
    pool.StartWorkers();
    for (int i = 1; i <= 4; ++i) pool.AddJob(Recording(i));
    // Each worker takes one job per wake-up, so three of the four run now and the last waits for
    // the next second.
    Step(1s);
    ASSERT_EQ(RanCount(), 3u);
    EXPECT_EQ(pool.QueuedJobs(), 1);
    Step(1s);
    ASSERT_EQ(RanCount(), 4u);
    std::set<int> firstThree;
    std::set<std::thread::id> threads;
    // The first three run side by side and may finish in any order, so they are compared as a set;
    // only the fourth has a fixed place.
    for (int i = 0; i < 3; ++i) {
        firstThree.insert(ran[i].first);
        threads.insert(ran[i].second);
    }
    EXPECT_EQ(firstThree, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(threads.size(), 3u);
    EXPECT_EQ(ran[3].first, 4);
    EXPECT_NE(ran[3].second, std::this_thread::get_id());
}

TEST_F(WorkerPoolTest, AFailingJobIsLoggedOnceAndTheNextStillRuns)
{
    std::mutex logMutex;
    std::vector<std::string> errors;
    int listener = Engine::Log::AddListener([&](Engine::LogLevel level, std::string_view text) {
        // The listener is called from worker threads, so it needs a lock of its own.
        std::lock_guard lock(logMutex);
        if (level == Engine::LogLevel::Error) errors.emplace_back(text);
    });
    pool.StartWorkers();
    pool.AddJob([] { throw std::runtime_error("download broke"); });
    // An int is not a std::exception, so the worker survives this only if it catches everything.
    pool.AddJob([] { throw 7; });
    pool.AddJob({}); // skipped
    pool.AddJob(Recording(1));
    // Two wake-ups are enough for four added jobs at three a time, whether or not the empty one
    // uses a turn.
    Step(1s);
    Step(1s);
    Engine::Log::RemoveListener(listener);
    EXPECT_EQ(RanCount(), 1u);
    ASSERT_EQ(errors.size(), 2u);
    // Two workers failed in the same wake-up, in either order.
    EXPECT_NE((errors[0] + errors[1]).find("download broke"), std::string::npos);
    EXPECT_EQ(pool.LiveWorkers(), 3);
}

TEST_F(WorkerPoolTest, StopEndsIdleWorkersAtOnceAndKeepsQueuedJobs)
{
    pool.StartWorkers();
    EXPECT_FALSE(pool.StartWorkers()); // never a second set beside the first
    EXPECT_EQ(pool.LiveWorkers(), 3);
    pool.RequestStop();
    EXPECT_TRUE(pool.IsStopRequested());
    ASSERT_TRUE(pool.WaitUntilSettled(SettleTimeout)); // no clock time needed
    EXPECT_EQ(pool.LiveWorkers(), 0);
    // Jobs can still be queued after the stop; this one waits through five seconds without workers
    // and runs once a new set starts.
    pool.AddJob(Recording(1));
    Step(5s);
    EXPECT_EQ(RanCount(), 0u);

    EXPECT_TRUE(pool.StartWorkers());
    EXPECT_FALSE(pool.IsStopRequested());
    Step(1s);
    EXPECT_EQ(RanCount(), 1u);
}

TEST_F(WorkerPoolTest, ABusyWorkerEndsAfterItsJobSoNoFourthJoins)
{
    std::promise<void> release;
    auto released = release.get_future().share();
    std::atomic<bool> started = false;
    pool.StartWorkers();
    // The job holds its own copy of the shared future and blocks its worker until the test sets
    // the promise.
    pool.AddJob([&, released] {
        started = true;
        released.wait();
    });
    // Step would fail here, because it asserts that the pool settles and the blocked job prevents
    // that.
    clock.Advance(1s);
    while (!started) std::this_thread::yield();
    EXPECT_FALSE(pool.WaitUntilSettled(50ms)); // blocked on something outside

    pool.RequestStop();
    while (pool.LiveWorkers() > 1) std::this_thread::yield();
    // Starting three more beside the busy one would make four, so the call is refused until the
    // old set has ended.
    EXPECT_FALSE(pool.StartWorkers()); // the busy one is still alive
    // Now the job can return, and its worker sees the stop request and ends without another clock
    // step.
    release.set_value();
    ASSERT_TRUE(pool.WaitUntilSettled(SettleTimeout));
    EXPECT_EQ(pool.LiveWorkers(), 0);
    EXPECT_TRUE(pool.StartWorkers());
    EXPECT_EQ(pool.LiveWorkers(), 3);
}
