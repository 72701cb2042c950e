// Frame time of the blocks board while tiles fall and letters fly: the whole
// game, headless, at 540 x 960 in the software renderer. Levels are played
// word by word by dragging each word's tiles; after every release the next
// frames (until the board is still again) are timed: update (one frame of
// the game) and draw, each frame drawn whether or not it changed.
//
//   bench_blocks_frame [--levels N] [--resources DIR]
//
// Prints the median and 99th percentile of update, draw and their sum.

#include "GameFrames.h"
#include "app/Driver.h"
#include "app/GameApp.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Visibility.h"
#include "engine/ui/input/EventSystem.h"
#include "gameplay/blocks/BlocksBoardView.h"
#include "gameplay/blocks/WordBlocksGameService.h"
#include "gameplay/blocks/grid/GameGridView.h"
#include "gameplay/blocks/grid/GridLetterTile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace Tamarind;
using json = nlohmann::json;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr float Frame = 1.0f / 60;
constexpr int MaxFramesAfterWord = 90;
constexpr int FirstLevel = 20; // the board is full-sized by then
constexpr double LevelEndSeconds = 8; // the level-end sequence, the strip's step and a gift's flight

struct Game {
    App::GameApp& app;
    App::Driver& driver;
    json Do(const json& command) { return json::parse(driver.Handle(command.dump())); }
    void Wait(double seconds) { Do({{"do", "wait"}, {"seconds", seconds}}); }
    bool Tap(const std::string& name)
    {
        auto look = Do({{"do", "look"}});
        const json* found = nullptr;
        auto visit = [&](auto&& self, const json& node) -> void {
            if (found) return;
            if (node.value("name", "") == name) found = &node;
            else
                for (const auto& child : node["children"]) self(self, child);
        };
        for (const auto& node : look["nodes"]) visit(visit, node);
        if (!found) return false;
        const auto& r = (*found)["rect"];
        double x = r[0].get<double>() + r[2].get<double>() / 2, y = r[1].get<double>() + r[3].get<double>() / 2;
        Do({{"do", "press"}, {"x", x}, {"y", y}});
        Do({{"do", "release"}, {"x", x}, {"y", y}});
        return true;
    }
};

Engine::Vec2 Centre(App::GameApp& app, const Engine::Node& node)
{
    auto r = Engine::Visibility::DrawnRect(node, app.Scene().Metrics());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

} // namespace

int main(int argc, char** argv)
{
    int levels = 6;
    fs::path resources = TAMARIND_RESOURCES;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--levels") && i + 1 < argc) levels = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--resources") && i + 1 < argc) resources = argv[++i];
        else {
            std::fprintf(stderr, "usage: %s [--levels N] [--resources DIR]\n", argv[0]);
            return 2;
        }
    }
    auto dataDir = fs::temp_directory_path() / ("tamarind-bench-blocks-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    App::GameOptions options;
    options.dataDir = dataDir;
    options.headless = true;
    options.seed = 7;
    options.resources = resources;
    Bench::GameFrames frames, levelEnd;
    {
        App::GameApp app(options);
        App::Driver driver(app);
        Game game{app, driver};
        game.Do({{"do", "prefs"}, {"set", {{"consent_answer", 1}}}});
        game.Wait(1.2);
        game.Tap("EN");
        game.Wait(0.6);
        game.Tap("confirmButton");
        game.Wait(4);
        for (int level = FirstLevel; level < FirstLevel + levels; ++level) {
            game.Do({{"do", "back"}});
            game.Wait(1);
            game.Do({{"do", "prefs"}, {"set", {{"Level_EN", level}}}});
            game.Do({{"do", "open"}, {"view", "WordBlocksGameView"}});
            game.Wait(3);
            while (game.Do({{"do", "look"}})["popups"].size() > 0) {
                game.Do({{"do", "back"}});
                game.Wait(1);
            }
            auto* service = Blocks::WordBlocksGameService::Instance();
            for (int guard = 0; service && !service->ActiveLevelComplete() && guard < 40; ++guard) {
                const auto* word = service->GetSeletableWord();
                auto* view = app.Scene().Root().GetComponentInChildren<Blocks::GameGridView>();
                if (!word || !view) break;
                std::vector<Engine::Vec2> points;
                for (auto cell : service->GetSeletableWordCells(*word))
                    if (auto* tile = view->Grid()[cell.row][cell.col].letterTile)
                        points.push_back(Centre(app, tile->GetNode()));
                if (points.empty()) break;
                game.Do({{"do", "press"}, {"x", points.front().x}, {"y", points.front().y}});
                for (auto p : points) game.Do({{"do", "move"}, {"x", p.x}, {"y", p.y}});
                game.Do({{"do", "release"}, {"x", points.back().x}, {"y", points.back().y}});
                auto* board = app.Scene().Root().GetComponentInChildren<Blocks::BlocksBoardView>();
                // The last word's frames also start the level's end (its
                // ribbon, the tiles' brilliance, the sun): counted apart.
                auto& into = service->ActiveLevelComplete() ? levelEnd : frames;
                for (int f = 0; f < MaxFramesAfterWord; ++f) {
                    into.Time(app, Frame);
                    if (view->NumTilesMoving() == 0 && (!board || board->LettersInFlight() == 0)) break;
                }
            }
            game.Wait(LevelEndSeconds); // the level's end runs out before the next level
        }
    }
    std::error_code ec;
    fs::remove_all(dataDir, ec);
    std::printf("blocks board, %d levels from level %d, %zu frames while tiles fall and letters fly (540 x 960, "
                "software renderer)\n",
                levels, FirstLevel, frames.total.size());
    frames.Print();
    std::printf("the last word of each level, with the level's end starting, %zu frames:\n", levelEnd.total.size());
    levelEnd.Print();
    return frames.total.empty() ? 1 : 0;
}
