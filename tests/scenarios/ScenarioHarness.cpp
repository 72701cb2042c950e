/*
 * Runs a real GameApp in process and plays it through the driver's JSON commands, reading the
 * screen back as JSON. Taps and drags first work out pixel positions, from a look or straight from
 * the scene, and then send press, move and release through Do. Helpers that close popups or play
 * words wait after each action, because the next look has to see the settled screen. App and
 * driver live as a pair on one data folder, which a restart keeps and the destructor deletes.
 */
#include "ScenarioHarness.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/render/Visibility.h"
#include "gameplay/blocks/WordBlocksGameService.h"
#include "gameplay/blocks/grid/GameGridView.h"
#include "gameplay/blocks/grid/GridLetterTile.h"
#include "meta/menu/MenuActionUtility.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <unistd.h>

namespace Tamarind::Scenarios {

using json = nlohmann::json;

Harness::Harness(const std::string& name, std::string cloud, bool consentAnswered)
{
    // The process id keeps two test runs on one machine out of each other's folders.
    dataDir = std::filesystem::path(::testing::TempDir()) / ("tamarind-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    options.dataDir = dataDir;
    options.headless = true;
    options.seed = 7;
    options.cloud = std::move(cloud);
    options.resources = TAMARIND_RESOURCES;
    Start();
    if (consentAnswered) Do({{"do", "prefs"}, {"set", {{"consent_answer", 1}}}});
}

void Harness::Start()
{
    // The driver is built on *app, so the app is created first here and released last in Restart
    // and the destructor.
    app = std::make_unique<App::GameApp>(options);
    driver = std::make_unique<App::Driver>(*app);
}

void Harness::Restart(const std::function<void(const std::filesystem::path&)>& whileStopped)
{
    // The old pair is gone before whileStopped touches the folder and before Start builds the next
    // game on it.
    driver.reset();
    app.reset();
    if (whileStopped) whileStopped(dataDir);
    Start();
}

Harness::~Harness()
{
    driver.reset();
    app.reset();
    // The error_code overload reports a failed delete instead of throwing, which from a destructor
    // would end the whole test run.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

json Harness::Do(const json& command) { return json::parse(driver->Handle(command.dump())); }

const json* Harness::Find(const json& look, const std::string& name)
{
    // Searches depth first, a parent before its children. The result points into look, so look
    // must outlive it; a temporary look only suits a null check.
    const json* found = nullptr;
    auto visit = [&](auto&& self, const json& node) -> void {
        if (found) return;
        if (node.value("name", "") == name) {
            found = &node;
            return;
        }
        for (const auto& child : node["children"]) self(self, child);
    };
    for (const auto& node : look["nodes"]) visit(visit, node);
    return found;
}

void Harness::Tap(const std::string& nodeName)
{
    auto look = Look();
    const json* node = Find(look, nodeName);
    ASSERT_NE(node, nullptr) << nodeName << " is not on screen";
    // The rect holds x, y, width and height: [100, 40, 60, 20] is pressed at 130, 50.
    auto r = (*node)["rect"];
    double x = r[0].get<double>() + r[2].get<double>() / 2, y = r[1].get<double>() + r[3].get<double>() / 2;
    Do({{"do", "press"}, {"x", x}, {"y", y}});
    Do({{"do", "release"}, {"x", x}, {"y", y}});
}

Engine::Vec2 Harness::CellCentre(Blocks::GridPosition cell)
{
    auto* grid = app->Scene().Root().GetComponentInChildren<Blocks::GameGridView>();
    auto* tile = grid ? grid->Grid()[cell.row][cell.col].letterTile : nullptr;
    // EXPECT and not ASSERT, which can only be used in functions returning void; a missing tile
    // fails the test and yields the origin.
    EXPECT_NE(tile, nullptr) << "no tile at " << cell.row << "," << cell.col;
    if (!tile) return {};
    auto r = Engine::Visibility::DrawnRect(tile->GetNode(), app->Scene().Metrics());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void Harness::Drag(const std::vector<Blocks::GridPosition>& cells, double settleSeconds)
{
    if (cells.empty()) return;
    auto first = CellCentre(cells.front());
    Do({{"do", "press"}, {"x", first.x}, {"y", first.y}});
    for (auto cell : cells) {
        auto p = CellCentre(cell);
        Do({{"do", "move"}, {"x", p.x}, {"y", p.y}});
    }
    auto last = CellCentre(cells.back());
    Do({{"do", "release"}, {"x", last.x}, {"y", last.y}});
    Wait(settleSeconds); // falls, column shifts and letter flights end
}

void Harness::ToMenu(int level)
{
    Do({{"do", "prefs"}, {"set", {{"GameMilestone__FirstLanguageSelected", 1}, {"Language", 7}, {"Level_EN", level}}}});
    Wait(3.0);
    CloseMenuPopups();
}

void Harness::CloseMenuPopups()
{
    if (Look()["popups"] == json::array({"DailyGiftPopupView"})) {
        Wait(1.0);
        Tap("claimButton");
        Wait(6);
    }
    // A start offer (the wheel) is turned down.
    for (int guard = 0; guard < 3 && !Look()["popups"].empty(); ++guard) {
        Do({{"do", "back"}});
        Wait(1.0);
    }
}

void Harness::CloseStartPopups()
{
    for (int guard = 0; guard < 5; ++guard) {
        auto popups = Look()["popups"];
        if (popups.empty() || popups.back() == "GameplayTutorialView2") return;
        Do({{"do", "back"}});
        Wait(1.5);
    }
}

void Harness::PlayToTheEnd(double lastSettleSeconds)
{
    auto* service = Blocks::WordBlocksGameService::Instance();
    ASSERT_NE(service, nullptr);
    for (int guard = 0; guard < 40 && !service->ActiveLevelComplete(); ++guard) {
        const auto* word = service->GetSeletableWord();
        ASSERT_NE(word, nullptr) << "a remaining word reads on the board";
        // Settles for 0 s so that completion is checked right after the release and picks the
        // wait. The word is looked up anew each round, since tiles move once a word is gone.
        Drag(service->GetSeletableWordCells(*word), 0);
        Wait(service->ActiveLevelComplete() ? lastSettleSeconds : 1.2);
    }
    ASSERT_TRUE(service->ActiveLevelComplete());
}

int Harness::Pref(const std::string& name, int absent)
{
    auto prefs = Do({{"do", "prefs"}})["prefs"];
    // Read as a double and cut to an integer, so a stored 6.9 comes back as 6.
    return prefs.contains(name) && prefs[name].is_number() ? static_cast<int>(prefs[name].get<double>()) : absent;
}

} // namespace Tamarind::Scenarios
