// The main screen: start-up to an interactive main screen on a returning
// launch, and a frame while the progress strip slides, the whole game
// headless at 540 x 960 in the software renderer.
//
//   bench_main_menu [--runs N] [--slides N] [--resources DIR]
//
// Start-up: a data folder is prepared by a first run (language chosen,
// level 57), then each run starts the game on it again and runs frames of
// 1/60 s until the main screen is current, the loader is done and no popup
// is open but the start offer. It prints the game time that took (the
// loader's fixed waits included, as a player waits them) and the wall time
// of the work alone (the frames run back to back, the waits pass at once).
// Slide: the stored level advances and the strip steps on, again and again;
// every frame of the slide is timed, update and draw.

#include "GameFrames.h"
#include "app/Driver.h"
#include "app/GameApp.h"
#include "core/navigation/UINavigation.h"
#include "core/state/AppState.h"
#include "engine/Clock.h"
#include "engine/Scene.h"
#include "engine/render/Renderer.h"
#include "gameplay/SinglePlayerProgress.h"
#include "meta/menu/MenuActionUtility.h"
#include "meta/menu/strip/InGameProgressService.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
using namespace Tamarind;
using json = nlohmann::json;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr float Frame = 1.0f / 60;
constexpr int MaxStartFrames = 60 * 20;
constexpr int SlideFrames = 75; // the slide and the new current item's growth
constexpr int FirstLevel = 57;

App::GameOptions Options(const fs::path& data, const fs::path& resources)
{
    App::GameOptions options;
    options.dataDir = data;
    options.headless = true;
    options.seed = 7;
    options.resources = resources;
    return options;
}

json Do(App::Driver& driver, const json& command) { return json::parse(driver.Handle(command.dump())); }

// The centre of the first node of that name in a look, in pixels.
std::optional<Engine::Vec2> Centre(const json& look, const std::string& name)
{
    std::optional<Engine::Vec2> found;
    auto visit = [&](auto&& self, const json& node) -> void {
        if (found) return;
        if (node.value("name", "") == name) {
            const auto& r = node["rect"];
            found = Engine::Vec2{r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
            return;
        }
        for (const auto& child : node["children"]) self(self, child);
    };
    for (const auto& node : look["nodes"]) visit(visit, node);
    return found;
}

// Interactive: the main screen is current, start-up is over and the menu takes taps.
bool Interactive(App::GameApp& app)
{
    auto* nav = app.Started() ? app.Navigation() : nullptr;
    return nav && nav->CurrentScreen() && nav->CurrentScreen()->ViewId() == "MainView" && AS::HasGameLoaded &&
           !UI::MenuActionUtility::MenuLocked;
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 5, slides = 20;
    fs::path resources = TAMARIND_RESOURCES;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--slides") && i + 1 < argc) slides = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--resources") && i + 1 < argc) resources = argv[++i];
        else {
            std::fprintf(stderr, "usage: %s [--runs N] [--slides N] [--resources DIR]\n", argv[0]);
            return 2;
        }
    }
    auto data = fs::temp_directory_path() / ("tamarind-bench-menu-" + std::to_string(::getpid()));
    fs::remove_all(data);
    {
        // A player who chose English and is at level 57.
        App::GameApp app(Options(data, resources));
        App::Driver driver(app);
        Do(driver, {{"do", "prefs"},
                    {"set",
                     {{"consent_answer", 1},
                      {"GameMilestone__FirstLanguageSelected", 1},
                      {"GameMilestone__TermsAndConditionsAccepted", 1},
                      {"Language", 7},
                      {"Level_EN", FirstLevel}}}});
        Do(driver, {{"do", "wait"}, {"seconds", 8}});
    }

    std::vector<double> gameSeconds, workMs;
    for (int run = 0; run < runs; ++run) {
        auto t0 = Clock::now();
        App::GameApp app(Options(data, resources));
        int frames = 0;
        for (; frames < MaxStartFrames && !Interactive(app); ++frames) {
            app.Frame(Frame);
            app.DrawIfDirty();
        }
        workMs.push_back(Bench::Ms(Clock::now() - t0));
        gameSeconds.push_back(frames * Frame);
    }

    Bench::GameFrames frames;
    {
        App::GameApp app(Options(data, resources));
        App::Driver driver(app);
        Do(driver, {{"do", "wait"}, {"seconds", 6}});
        // The start offer is answered as a player would (the daily gift
        // claimed, anything else closed), so the menu is measured unshaded.
        for (int guard = 0; guard < 5; ++guard) {
            auto look = Do(driver, {{"do", "look"}});
            if (look["popups"].empty()) break;
            if (auto claim = Centre(look, "claimButton")) {
                Do(driver, {{"do", "press"}, {"x", claim->x}, {"y", claim->y}});
                Do(driver, {{"do", "release"}, {"x", claim->x}, {"y", claim->y}});
            } else {
                Do(driver, {{"do", "back"}});
            }
            Do(driver, {{"do", "wait"}, {"seconds", 7}});
        }
        for (int s = 0; s < slides; ++s) {
            SinglePlayerProgress::LevelCompleted();
            if (auto* strip = UI::InGameProgressService::Find()) strip->Move();
            for (int f = 0; f < SlideFrames; ++f) { frames.Time(app, Frame); }
        }
    }
    std::error_code ec;
    fs::remove_all(data, ec);

    std::printf("returning launch to an interactive main screen (level %d), %d runs:\n", FirstLevel, runs);
    std::printf("  with the loader's fixed waits (game time, 60 frames a second): median %.2f s, slowest %.2f s\n",
                Bench::Percentile(gameSeconds, 0.5), Bench::Percentile(gameSeconds, 1));
    std::printf("  the work alone (wall time, frames back to back):            median %.0f ms, slowest %.0f ms\n",
                Bench::Percentile(workMs, 0.5), Bench::Percentile(workMs, 1));
    std::printf("main screen while the strip slides, %d slides, %zu frames (540 x 960, software renderer):\n", slides,
                frames.total.size());
    frames.Print();
    return frames.total.empty() || gameSeconds.empty() ? 1 : 0;
}
