// Frame time, memory and start-up of the engine's drawing, on a stress
// scene at 540 x 960 in the software renderer.
//
//   render_bench [--fonts DIR] [--frames N] [--no-window]
//
// DIR holds the game's TTF files (searched recursively); by default the
// build's resources/Fonts beside bin/, so ./check --bench can run it. Prints the median
// and 99th percentile of update + draw per frame, peak resident memory, and
// the time from exec to the first frame drawn (a child process is started
// for each sample), with SDL's own empty window as the reference when a
// display is there.

#include "BenchStats.h"
#include "StressScene.h"

#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TreeWalk.h"
#include "engine/ui/Blur.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
using namespace Tamarind;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int Width = 540, Height = 960;
// These frames do all the work of a measured one but are not recorded, so costs that fall only on
// the first frames stay out of the percentiles.
constexpr int WarmUpFrames = 60;
constexpr int StartSamples = 7;

// A steady clock never steps back, so the difference of two readings is a valid duration; a single
// reading means nothing by itself.
double NowMs() { return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count(); }

// Linux gives ru_maxrss in kilobytes. It is a high-water mark that never falls, so the figure
// printed after the window run also covers the headless runs before it. RUSAGE_SELF leaves out the
// child processes.
long PeakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A resource folder: the bench's pictures and links to the fonts.
fs::path MakeResources(const fs::path& fonts)
{
    // The process id keeps two benches running at once out of each other's folder.
    auto root = fs::temp_directory_path() / fmt::format("tamarind-bench-{}", getpid());
    fs::create_directories(root / "Fonts");
    std::error_code ec;
    // With the error code overload, a folder that cannot be opened yields no entries instead of an
    // exception. Fonts from all subfolders land in one flat folder, so when two share a file name
    // the second link fails quietly and the first stays.
    for (auto& e : fs::recursive_directory_iterator(fonts, ec))
        if (e.path().extension() == ".ttf") fs::create_symlink(e.path(), root / "Fonts" / e.path().filename(), ec);
    Bench::StressScene::WritePictures(root);
    return root;
}

// Parallel series in milliseconds: the same index in each is the same measured frame. The walk is
// timed apart and is not a part of total.
struct Frames {
    std::vector<double> update, draw, total, walk;
};

Frames Run(Engine::Renderer& renderer, int frames, bool tintAll = false, bool blur = false)
{
    Engine::VirtualClock clock{Engine::WallTime{}};
    Engine::Scene scene(clock);
    // The canvas size has to be set before the stress scene is built, because its constructor
    // works out the tile sizes from it.
    scene.SetCanvasSize(renderer.Metrics().canvas);
    Bench::StressScene stress(scene, tintAll);
    if (blur) {
        // A popup's blur over the whole board.
        auto& node = scene.Root().AddChild("blur");
        node.Rect().Stretch();
        auto& b = node.AddComponent<Engine::Blur>();
        b.SetStrength(42);
        b.SetColor(Engine::Color::Black().WithAlpha(0.5f));
    }
    Frames out;
    // With 600 frames asked for, the loop runs 660 times and each series ends with 600 entries.
    for (int i = 0; i < WarmUpFrames + frames; ++i) {
        double t0 = NowMs();
        stress.Change();
        scene.Step(1.0f / 60);
        double t1 = NowMs();
        // The header's number changes on each pass, so the scene has something new to draw every
        // time.
        renderer.DrawIfDirty(scene);
        double t2 = NowMs();
        // The walk alone (building the draw list), to split draw time
        // between the engine and SDL's blitting.
        Engine::DrawList list(renderer.Metrics(), &renderer.Textures(), 0);
        // Read after the list is constructed, so only the walk is timed. This second walk comes
        // after t2 and therefore adds nothing to draw or total.
        double w0 = NowMs();
        Engine::BuildDrawList(scene, list);
        double w1 = NowMs();
        // The skip stands after the work, so warm-up frames exercise update, draw and walk alike.
        if (i < WarmUpFrames) continue;
        out.walk.push_back(w1 - w0);
        out.update.push_back(t1 - t0);
        out.draw.push_back(t2 - t1);
        out.total.push_back(t2 - t0);
    }
    return out;
}

// Draw already contains a walk of its own; the walk figure, a median only, shows roughly how much
// of it that is.
void Print(const char* what, const Frames& f)
{
    std::printf("%-30s update %.2f / %.2f ms | draw %.2f / %.2f (of which the walk %.2f) | total %.2f / %.2f ms"
                "  (median / p99)\n",
                what, Bench::Percentile(f.update, 0.5), Bench::Percentile(f.update, 0.99),
                Bench::Percentile(f.draw, 0.5), Bench::Percentile(f.draw, 0.99), Bench::Percentile(f.walk, 0.5),
                Bench::Percentile(f.total, 0.5), Bench::Percentile(f.total, 0.99));
}

// Child modes: draw one frame, then print the monotonic time in ns.
void ReportNow()
{
    // CLOCK_MONOTONIC is shared by all processes of the machine, which lets the parent subtract
    // its own start time from this one. For example, 5 s and 250 ns print as 5000000250.
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    std::printf("%lld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
    // Standard output is a pipe here and so fully buffered; flushing sends the line now rather
    // than at exit, after teardown.
    std::fflush(stdout);
}

// Any mode other than "empty-window" and "window" draws headless. Standard output must carry
// nothing before the time, since the parent parses the start of what it reads.
int ChildFirstFrame(const std::string& mode, const fs::path& resources)
{
    if (mode == "empty-window") {
        // Keeps SDL from putting the software window's surface on the GPU, so the reference is
        // software drawing too. It must be set before the window and its renderer exist.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_Init(SDL_INIT_VIDEO);
        SDL_Window* w = SDL_CreateWindow("empty", 0, 0, Width, Height, 0);
        SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        ReportNow();
        SDL_Quit();
        return 0;
    }
    Engine::Assets::SetRoot(resources);
    auto renderer = mode == "window"
                        ? Engine::Renderer::CreateWindowed("bench", Width, Height, Engine::RendererBackend::Software)
                        : Engine::Renderer::CreateHeadless(Width, Height);
    Engine::VirtualClock clock{Engine::WallTime{}};
    Engine::Scene scene(clock);
    scene.SetCanvasSize(renderer->Metrics().canvas);
    Bench::StressScene stress(scene);
    stress.Change();
    scene.Step(1.0f / 60);
    renderer->Draw(scene);
    // Taken before the scene and renderer are destroyed, so teardown is not part of the start-up
    // time.
    ReportNow();
    return 0;
}

// Median ms from spawning the child to its first frame.
double StartUp(const std::string& mode, const fs::path& resources)
{
    std::vector<double> samples;
    for (int i = 0; i < StartSamples; ++i) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return -1;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the write end of the pipe, where ReportNow's line
        // goes.
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        std::string exe = fs::read_symlink("/proc/self/exe").string();
        std::string res = resources.string();
        // These four words are what main tests for with argc >= 4. The pointers lead into exe,
        // mode and res, which must live until posix_spawn returns.
        std::vector<char*> argv = {exe.data(), const_cast<char*>("--child"), const_cast<char*>(mode.c_str()),
                                   res.data(), nullptr};
        // Read just before the spawn, so process creation and library loading count as start-up.
        timespec start{};
        clock_gettime(CLOCK_MONOTONIC, &start);
        pid_t pid = 0;
        if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0) return -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to drop its write end: while it is open, a child that dies without
        // printing would leave the read below waiting for ever.
        close(pipeFds[1]);
        char buffer[64] = {};
        // One byte is held back so that the zeroed buffer stays terminated for atoll. Zero bytes
        // mean the child ended without reporting, and the whole measurement then returns -1.
        ssize_t n = read(pipeFds[0], buffer, sizeof buffer - 1);
        close(pipeFds[0]);
        int status = 0;
        // Reaps the child and makes sure it is gone before the next sample starts.
        waitpid(pid, &status, 0);
        if (n <= 0) return -1;
        long long end = std::atoll(buffer);
        long long begin = static_cast<long long>(start.tv_sec) * 1000000000LL + start.tv_nsec;
        // Nanoseconds to milliseconds: a difference of 52300000 becomes 52.3.
        samples.push_back((end - begin) / 1e6);
    }
    return Bench::Percentile(samples, 0.5);
}
} // namespace

int main(int argc, char** argv)
{
    // Checked before the options, so a spawned child never starts the benchmark itself and cannot
    // spawn further children.
    if (argc >= 4 && std::strcmp(argv[1], "--child") == 0) return ChildFirstFrame(argv[2], argv[3]);
    fs::path fonts;
    int frames = 600;
    bool window = std::getenv("DISPLAY") != nullptr;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option that lacks its value, like an unknown word, is ignored without a message.
        if (a == "--fonts" && i + 1 < argc) fonts = argv[++i];
        else if (a == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
        else if (a == "--no-window") window = false;
    }
    if (fonts.empty()) {
        std::error_code ec;
        // Two steps up from the binary: /build/bin/render_bench leads to /build/resources/Fonts.
        auto built = fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "resources" / "Fonts";
        if (!ec && fs::is_directory(built)) fonts = built;
    }
    if (fonts.empty()) {
        std::fprintf(stderr, "render_bench: give --fonts DIR, a folder holding the game's TTF files\n");
        return 2;
    }
    Engine::Log::SetEchoToStderr(true);
    auto resources = MakeResources(fonts);
    Engine::Assets::SetRoot(resources);
    // 10 x 20 tiles with a letter each, plus background, board and header, make 403. The blur run
    // adds one more node that is not counted.
    std::printf("stress scene: %d nodes, %dx%d, %d frames\n",
                Bench::StressScene::Columns * Bench::StressScene::Rows * 2 + 3, Width, Height, frames);
    {
        // One renderer serves all three runs, each with a new scene. The block releases it before
        // the start-up samples are taken.
        auto renderer = Engine::Renderer::CreateHeadless(Width, Height);
        Print("headless software", Run(*renderer, frames));
        Print("headless software, all tints", Run(*renderer, frames, true));
        Print("headless software, with blur", Run(*renderer, frames, false, true));
        renderer->SaveScreenshot((fs::temp_directory_path() / "tamarind-bench.png").string());
    }
    std::printf("peak RSS after headless run: %.1f MB\n", PeakRssKb() / 1024.0);
    std::printf("exec to first frame, headless: %.1f ms (median of %d)\n", StartUp("headless", resources),
                StartSamples);
    if (window) {
        {
            auto renderer = Engine::Renderer::CreateWindowed("bench", Width, Height, Engine::RendererBackend::Software);
            Print(("window " + renderer->BackendName()).c_str(), Run(*renderer, frames));
        }
        std::printf("peak RSS after window run: %.1f MB\n", PeakRssKb() / 1024.0);
        std::printf("exec to first frame, window: %.1f ms (median of %d)\n", StartUp("window", resources),
                    StartSamples);
        std::printf("exec to first frame, SDL empty window: %.1f ms (median of %d)\n",
                    StartUp("empty-window", resources), StartSamples);
    }
    std::error_code ec;
    // Removes the font links but not the fonts they point to. The error code keeps a failed
    // clean-up from ending the run with an exception.
    fs::remove_all(resources, ec);
    return 0;
}
