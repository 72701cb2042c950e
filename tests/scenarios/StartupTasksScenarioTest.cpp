/*
 * Checks the work start-up does behind the screens, by the steps it logs, the prefs it stores and
 * the events it sends. LoggedSteps rebuilds the sequence from the crash reporter's file, and
 * InOrder compares it with the expected order while allowing other steps in between. One run is a
 * fresh install, read once at the consent question and again after it; the other has the cloud off
 * and must still reach the menu.
 */
#include "ScenarioHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

using namespace Tamarind;
using Scenarios::Harness;
using json = nlohmann::json;

namespace {
// Every app step in the order logged, read back from the crash reporter's
// record of its "LastActions" key (each write ends with the newest step).
std::vector<std::string> LoggedSteps(const Harness& game, std::string* lastKey)
{
    // Reads the whole file each time, so a later call returns the earlier steps again. lastKey
    // must not be null, and it keeps its old value when nothing matches.
    std::vector<std::string> steps;
    std::ifstream file(game.DataDir() / "crash-reports.jsonl");
    for (std::string line; std::getline(file, line);) {
        auto record = json::parse(line, nullptr, false);
        if (record.value("kind", "") != "key" || record.value("key", "") != "LastActions") continue;
        std::string value = record.value("value", "");
        steps.push_back(value.substr(value.rfind('|') + 1));
        *lastKey = value;
    }
    return steps;
}

bool InOrder(const std::vector<std::string>& steps, const std::vector<std::string>& wanted)
{
    // For Auth, X, RConf the wanted Auth, RConf passes, but RConf, Auth doesn't, as the search
    // goes on from the last match.
    auto at = steps.begin();
    for (const auto& step : wanted) {
        at = std::find(at, steps.end(), step);
        if (at == steps.end()) return false;
        // Steps past the match, so a step wanted twice must have been logged twice.
        ++at;
    }
    return true;
}
} // namespace

TEST(StartupTasksScenario, AFreshInstallStoresItsInstallAndGroupsAndLogsTheSteps)
{
    Harness game("startup-tasks", {}, false);
    game.Wait(1.2);
    game.Tap("DE");
    game.Wait(0.6);
    game.Tap("confirmButton");
    game.Wait(2.5);
    // The consent question comes after the attribution and before the levelset.
    ASSERT_EQ(game.Look()["popups"], json::array({"ConsentFormView"}));
    std::string lastKey;
    auto asked = LoggedSteps(game, &lastKey);
    EXPECT_TRUE(InOrder(asked, {"Auth", "RConf", "Attribution"})) << json(asked).dump();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "LevelSet"), 0) << json(asked).dump();
    game.Tap("acceptButton");
    game.Wait(2.5);
    EXPECT_EQ(game.Look()["screen"], "WordBlocksGameView");

    auto prefs = game.Do({{"do", "prefs"}})["prefs"];
    EXPECT_EQ(prefs["InstallationVersion"], 46);
    // The date is a number kept as text, so its type is checked before get and stoll rely on it.
    ASSERT_TRUE(prefs["InstallationDate"].is_string());
    EXPECT_GT(std::stoll(prefs["InstallationDate"].get<std::string>()), 630'000'000'000'000'000) << "ticks of today";
    EXPECT_EQ(prefs["GameMilestone__GameInstalled"], 1);
    EXPECT_EQ(prefs["GameMilestone__TermsAndConditionsAccepted"], 1);
    for (const char* key : {"FakeTest__ABTEST__value", "MainCharacter__ABTEST__value", "GoldAmount__ABTEST__value"})
        EXPECT_TRUE(prefs.contains(key)) << key;
    EXPECT_TRUE(prefs.contains("LevelsetStatus_DE")) << "the levelset was chosen, or none was offered";

    auto events = game.Do({{"do", "log"}})["events"];
    int drawn = 0;
    // Each comparison adds 0 or 1. The expected three matches the three group keys checked above.
    for (const auto& e : events) drawn += e["name"] == "ABTestTrack";
    EXPECT_EQ(drawn, 3);

    auto steps = LoggedSteps(game, &lastKey);
    EXPECT_TRUE(InOrder(steps, {"Auth", "RConf", "Attribution", "LevelSet", "Install", "InitAds", "UpdateFPS"}))
        << json(steps).dump();
    // Two bars separate three entries, as in "A|B|C": the value holds just the newest three steps,
    // which is why LoggedSteps collects one from each write.
    EXPECT_EQ(std::count(lastKey.begin(), lastKey.end(), '|'), 2) << lastKey;
}

TEST(StartupTasksScenario, WithTheCloudOffTheDefaultsServeAndTheMenuOpens)
{
    // "none" stands where the two-install sign-in test passes its server's address.
    Harness game("startup-offline", "none");
    game.Do({{"do", "prefs"},
             {"set", {{"GameMilestone__FirstLanguageSelected", 1}, {"Language", 6}, {"FakeTest__ABTEST__value", 1}}}});
    game.Wait(3.0);
    auto look = game.Look();
    EXPECT_EQ(look["screen"], "MainView");
    auto prefs = game.Do({{"do", "prefs"}})["prefs"];
    EXPECT_EQ(prefs["FakeTest__ABTEST__value"], 1) << "a stored group stays";
    // No config file may appear, since none could be fetched.
    EXPECT_FALSE(std::filesystem::exists(game.DataDir() / "Global-config.json"));
    auto console = game.Do({{"do", "log"}})["console"];
    bool logged = false;
    // rfind from position 0 matches only at the start of the text, so whatever follows the phrase
    // doesn't matter.
    for (const auto& line : console)
        logged |= line.value("text", "").rfind("RemoteConfig could not be initialized", 0) == 0;
    EXPECT_TRUE(logged);
}
