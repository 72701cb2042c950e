// The Worker component in a scene: start on creation and Restart.
#include "core/workers/Worker.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

using namespace Tamarind;
using namespace std::chrono_literals;

namespace {

struct RestartHost : TamBehaviour {};

Routine RunRestart(Worker* worker, bool* done)
{
    co_await worker->Restart();
    *done = true;
}

class WorkerTest : public ::testing::Test {
protected:
    Engine::VirtualClock clock{Engine::WallTime{}};
    Engine::Scene scene{clock};
    Worker& worker = scene.Root().AddChild("Worker").AddComponent<Worker>();
    RestartHost& host = scene.Root().AddChild("Host").AddComponent<RestartHost>();

    // One frame of 1/60 s, then the workers finish what is due.
    void Frame()
    {
        clock.Advance(std::chrono::microseconds(16667));
        scene.Step(1.0f / 60);
        ASSERT_TRUE(worker.Pool().WaitUntilSettled(5000ms));
    }
};

} // namespace

TEST_F(WorkerTest, StartsThreeWorkersWhenCreatedAndRestartLeavesExactlyThree)
{
    scene.Step(0);
    EXPECT_EQ(Worker::Instance(), &worker);
    EXPECT_EQ(worker.Pool().LiveWorkers(), 3);

    // One worker is busy when the restart begins.
    std::promise<void> release;
    auto released = release.get_future().share();
    std::atomic<bool> started = false;
    worker.AddJob([&, released] {
        started = true;
        released.wait();
    });
    clock.Advance(1s);
    while (!started) std::this_thread::yield();

    bool done = false;
    double restartBegan = scene.Time().time;
    host.StartRoutine(RunRestart(&worker, &done));
    EXPECT_TRUE(worker.IsStopRequested());
    for (int i = 0; i < 300; ++i) { // 5 s: the busy job holds the restart back
        clock.Advance(std::chrono::microseconds(16667));
        scene.Step(1.0f / 60);
    }
    EXPECT_FALSE(done);
    // Stopped idle workers end on their own threads; give them a moment.
    for (int i = 0; i < 2000 && worker.Pool().LiveWorkers() != 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(worker.Pool().LiveWorkers(), 1);
    release.set_value();

    std::atomic<int> newJobs = 0;
    double firstNewJob = -1;
    worker.AddJob([&] { ++newJobs; });
    while (newJobs == 0 && scene.Time().time < 20) {
        Frame();
        if (newJobs > 0) firstNewJob = scene.Time().time;
    }
    EXPECT_TRUE(done);
    EXPECT_FALSE(worker.IsStopRequested());
    EXPECT_EQ(worker.Pool().LiveWorkers(), 3);
    EXPECT_GT(firstNewJob - restartBegan, 5.0); // not before the pause and the first sleep
}

TEST_F(WorkerTest, RestartWithIdleWorkersTakesJobsAboutFiveSecondsLater)
{
    scene.Step(0);
    bool done = false;
    std::atomic<int> jobs = 0;
    double began = scene.Time().time;
    host.StartRoutine(RunRestart(&worker, &done));
    worker.AddJob([&] { ++jobs; });
    double ranAt = -1;
    while (jobs == 0 && scene.Time().time < 10) {
        Frame();
        if (jobs > 0) ranAt = scene.Time().time;
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(worker.Pool().LiveWorkers(), 3);
    EXPECT_NEAR(ranAt - began, 5.0, 0.1);
}
