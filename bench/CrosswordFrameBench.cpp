// Frame time of the crossword board while a six-letter word's letters fly
// from the label into their cells and the cells reveal: the whole game,
// headless, at 540 x 960 in the software renderer. Levels with a placed word
// of six letters are opened in single-player mode; each such word is dragged
// over the wheel, and the frames after its release (until the last cell has
// turned) are timed: update (one frame of the game) and draw, each frame
// drawn whether or not it changed.
//
//   bench_crossword_frame [--levels N] [--resources DIR]
//
// Prints the median and 99th percentile of update, draw and their sum.

#include "GameFrames.h"
#include "app/Driver.h"
#include "app/GameApp.h"
#include "content/crossword/CrosswordPuzzle.h"
#include "core/state/Bootstrap.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/render/Visibility.h"
#include "engine/ui/RichText.h"
#include "gameplay/crossword/GameBroker.h"
#include "gameplay/crossword/WheelLetterView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
using namespace Tamarind;
using json = nlohmann::json;
namespace fs = std::filesystem;

constexpr float Frame = 1.0f / 60;
// The last of six letters lands 0.67 + 5/15 s after the release; its cell
// turns over a little after.
constexpr int FramesAfterWord = 90;
constexpr int FirstLevel = 20;
constexpr int LastLevel = 400;
constexpr std::size_t WordLetters = 6;

struct Game {
    App::GameApp& app;
    App::Driver& driver;
    json Do(const json& command) { return json::parse(driver.Handle(command.dump())); }
    void Wait(double seconds) { Do({{"do", "wait"}, {"seconds", seconds}}); }
    // The popups that come on their own: the daily gift is claimed (it
    // takes no back key), the rest turned down.
    void CloseStartPopups()
    {
        for (int guard = 0; guard < 6; ++guard) {
            auto popups = Do({{"do", "look"}})["popups"];
            if (popups.empty()) return;
            if (popups.back() == "DailyGiftPopupView")
                if (auto* claim = app.Scene().Root().FindDeep("claimButton")) {
                    auto r = Engine::Visibility::DrawnRect(*claim, app.Scene().Metrics());
                    json at = {{"x", r.x + r.width / 2}, {"y", r.y + r.height / 2}};
                    Do({{"do", "press"}, {"x", at["x"]}, {"y", at["y"]}});
                    Do({{"do", "release"}, {"x", at["x"]}, {"y", at["y"]}});
                    Wait(6);
                    continue;
                }
            Do({{"do", "back"}});
            Wait(1);
        }
    }
};

Engine::Vec2 Centre(App::GameApp& app, const Engine::Node& node)
{
    auto r = Engine::Visibility::DrawnRect(node, app.Scene().Metrics());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// The wheel's letters that spell the word, each used once.
std::vector<Engine::Vec2> Spell(App::GameApp& app, const std::string& word)
{
    auto* broker = Bootstrap::CurrentBroker;
    if (!broker) return {};
    auto letters = broker->WheelLetters();
    std::vector<Engine::Vec2> points;
    for (char32_t c : Engine::DecodeUtf8(word)) {
        auto found = std::find_if(letters.begin(), letters.end(), [c](auto* l) { return l && l->Letter() == c; });
        if (found == letters.end()) return {};
        points.push_back(Centre(app, (*found)->GetNode()));
        *found = nullptr;
    }
    return points;
}

std::vector<std::string> SixLetterWords(const CrosswordPuzzle& puzzle)
{
    std::vector<std::string> words;
    for (const auto& word : puzzle.UnsolvedWords())
        if (Engine::DecodeUtf8(word).size() == WordLetters) words.push_back(word);
    return words;
}

} // namespace

int main(int argc, char** argv)
{
    int levels = 8;
    fs::path resources = TAMARIND_RESOURCES;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--levels") && i + 1 < argc) levels = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--resources") && i + 1 < argc) resources = argv[++i];
        else {
            std::fprintf(stderr, "usage: %s [--levels N] [--resources DIR]\n", argv[0]);
            return 2;
        }
    }
    auto dataDir = fs::temp_directory_path() / ("tamarind-bench-crossword-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    App::GameOptions options;
    options.dataDir = dataDir;
    options.headless = true;
    options.seed = 7;
    options.resources = resources;
    Bench::GameFrames frames;
    int played = 0, words = 0;
    {
        App::GameApp app(options);
        App::Driver driver(app);
        Game game{app, driver};
        game.Do({{"do", "prefs"},
                 {"set", {{"consent_answer", 1}, {"GameMilestone__FirstLanguageSelected", 1}, {"Language", 7}}}});
        game.Wait(3);
        game.CloseStartPopups();
        for (int level = FirstLevel; level <= LastLevel && played < levels; ++level) {
            game.Do({{"do", "prefs"}, {"set", {{"Level_EN", level}}}});
            game.Do({{"do", "open"}, {"view", "GameplayView"}, {"mode", "SinglePlayer"}});
            game.Wait(3);
            // Frames of the board itself: a popup over it (the wheel offered on
            // the way back to the menu) would add its blur to every frame.
            game.CloseStartPopups();
            auto* puzzle = Bootstrap::Puzzle;
            const auto six = puzzle ? SixLetterWords(*puzzle) : std::vector<std::string>{};
            for (const auto& word : six) {
                const auto points = Spell(app, word);
                if (points.empty()) continue;
                game.Do({{"do", "press"}, {"x", points.front().x}, {"y", points.front().y}});
                for (auto p : points) game.Do({{"do", "move"}, {"x", p.x}, {"y", p.y}});
                game.Do({{"do", "release"}, {"x", points.back().x}, {"y", points.back().y}});
                for (int f = 0; f < FramesAfterWord; ++f) frames.Time(app, Frame);
                ++words;
                if (Bootstrap::IsLevelFinished) break;
            }
            if (!six.empty()) ++played;
            for (int guard = 0; guard < 5 && game.Do({{"do", "look"}})["screen"] != "MainView"; ++guard) {
                game.Do({{"do", "back"}});
                game.Wait(1);
            }
        }
    }
    std::error_code ec;
    fs::remove_all(dataDir, ec);
    std::printf("crossword board, %d levels from level %d, %d six-letter words, %zu frames while the letters fly "
                "and the cells reveal (540 x 960, software renderer)\n",
                played, FirstLevel, words, frames.total.size());
    frames.Print();
    return frames.total.empty() ? 1 : 0;
}
