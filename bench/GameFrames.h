#pragma once
// Frames of the whole game timed one by one: update (one frame of the game)
// and a full draw, drawn whether or not anything changed. Beside the wall
// time, the main thread's own CPU time of each frame: on a shared machine
// the wall time also holds the waits for a free core.

#include "BenchStats.h"
#include "app/GameApp.h"
#include "engine/render/Renderer.h"

#include <cstdio>
#include <ctime>
#include <vector>

namespace Tamarind::Bench {

inline double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct GameFrames {
    std::vector<double> update, draw, total, cpu;

    void Time(App::GameApp& app, float dt)
    {
        using Clock = std::chrono::steady_clock;
        const double c0 = ThreadCpuMs();
        auto t0 = Clock::now();
        app.Frame(dt);
        auto t1 = Clock::now();
        app.Renderer().Draw(app.Scene());
        auto t2 = Clock::now();
        cpu.push_back(ThreadCpuMs() - c0);
        update.push_back(Ms(t1 - t0));
        draw.push_back(Ms(t2 - t1));
        total.push_back(Ms(t2 - t0));
    }

    void Print() const
    {
        std::printf("  update  median %.2f ms  p99 %.2f ms\n", Percentile(update, 0.5), Percentile(update, 0.99));
        std::printf("  draw    median %.2f ms  p99 %.2f ms\n", Percentile(draw, 0.5), Percentile(draw, 0.99));
        std::printf("  frame   median %.2f ms  p99 %.2f ms\n", Percentile(total, 0.5), Percentile(total, 0.99));
        std::printf("  cpu     median %.2f ms  p99 %.2f ms\n", Percentile(cpu, 0.5), Percentile(cpu, 0.99));
    }
};

} // namespace Tamarind::Bench
