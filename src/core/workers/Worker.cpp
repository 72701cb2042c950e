#include "core/workers/Worker.h"

#include "engine/Scene.h"

namespace Tamarind {

WorkerPool& Worker::Pool()
{
    if (!pool) pool = std::make_unique<WorkerPool>(GetScene().GetClock());
    return *pool;
}

void Worker::OnCreated()
{
    TamSingleton<Worker>::OnCreated();
    StartWorkers();
}

void Worker::OnDestroyed() { pool.reset(); }

void Worker::AddJob(std::function<void()> job) { Pool().AddJob(std::move(job)); }

void Worker::StartWorkers() { Pool().StartWorkers(); }

bool Worker::IsStopRequested() const { return pool && pool->IsStopRequested(); }

Routine Worker::Restart()
{
    Pool().RequestStop();
    co_await Engine::Seconds{RestartPause};
    // A worker that was running a job ends right after it; only then do the
    // new ones start, so exactly three remain.
    co_await Engine::Until{[this] { return pool->LiveWorkers() == 0; }};
    pool->StartWorkers();
}

} // namespace Tamarind
