#pragma once
// Plays the whole game in process through the driver's commands, exactly as
// an outside check does through tamarind-drive's standard input.

#include "app/Driver.h"
#include "app/GameApp.h"
#include "engine/Math.h"
#include "gameplay/blocks/SelectableWord.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamarind::Scenarios {

class Harness {
public:
    // A fresh data folder under the test's temporary folder. Unless asked
    // for, the player has answered the consent question before, so the
    // start-up goes on without the dialog.
    explicit Harness(const std::string& name, std::string cloud = {}, bool consentAnswered = true);
    ~Harness();

    // Quits the game and starts it again on the same data folder, as a
    // second start of the app would (the app state starts afresh);
    // whileStopped runs between the two, on the data folder.
    void Restart(const std::function<void(const std::filesystem::path&)>& whileStopped = {});

    nlohmann::json Do(const nlohmann::json& command);
    nlohmann::json Wait(double seconds) { return Do({{"do", "wait"}, {"seconds", seconds}}); }
    nlohmann::json Look() { return Do({{"do", "look"}}); }
    // Presses and releases at the centre of the first visible node of that name.
    void Tap(const std::string& nodeName);
    // The centre, in pixels, of the blocks grid's tile in a cell.
    Engine::Vec2 CellCentre(Blocks::GridPosition cell);
    // Drags over the board's cells as a player would (press on the first,
    // move over each, release on the last), then waits for the board to settle.
    void Drag(const std::vector<Blocks::GridPosition>& cells, double settleSeconds = 1.5);
    // The first node of that name in the last look, or null.
    static const nlohmann::json* Find(const nlohmann::json& look, const std::string& name);

    // A returning English player at that level on the main menu, with
    // today's gift claimed and its gems landed.
    void ToMenu(int level);
    // Claims today's gift when it shows and turns down whatever else the
    // menu offers, until no popup is open.
    void CloseMenuPopups();
    // Closes the level-start popups that wait for an answer; the first-word
    // tutorial plays on the board and stays.
    void CloseStartPopups();
    // Drags every remaining word of the level as it reads on the board; the
    // last drag waits lastSettleSeconds, so a caller can time the level's end.
    void PlayToTheEnd(double lastSettleSeconds = 1.2);
    // A preference as an integer; absent when it is not stored as a number.
    int Pref(const std::string& name, int absent = -1);

    App::GameApp& App() { return *app; }
    const std::filesystem::path& DataDir() const { return dataDir; }

private:
    void Start();

    App::GameOptions options;
    std::filesystem::path dataDir;
    std::unique_ptr<App::GameApp> app;
    std::unique_ptr<App::Driver> driver;
};

} // namespace Tamarind::Scenarios
