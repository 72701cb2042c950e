#pragma once
// Worker: the game's three background worker threads and their job queue, as
// a singleton component of the start-up scene (see WorkerPool for how jobs
// are taken, stopped and settled). Level and picture downloads, the quiz
// download and leaderboard reads are handed in here from the main thread.
//
// The workers sleep on the scene's clock. Restart() stops them, waits
// RestartPause of game time and for every stopped worker to finish its job,
// then starts three new ones: never more than three take jobs.

#include "core/component/TamSingleton.h"
#include "core/workers/WorkerPool.h"

#include <functional>
#include <memory>

namespace Tamarind {

class Worker : public TamSingleton<Worker> {
public:
    static constexpr float RestartPause = 4.0f;

    void OnCreated() override;
    void OnDestroyed() override;

    // Returns at once; a worker starts the job within about a second.
    void AddJob(std::function<void()> job);
    Routine Restart();
    void StartWorkers();
    // The stop flag; long job loops (the level download) check it.
    bool IsStopRequested() const;

    // The pool, created on first use with the scene's clock.
    WorkerPool& Pool();

private:
    std::unique_ptr<WorkerPool> pool;
};

} // namespace Tamarind
