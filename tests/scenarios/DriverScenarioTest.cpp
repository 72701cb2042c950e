// The driver's own rules (numbers it refuses, a "prefs" set applied whole)
// and what the game does under the preference store's faults.

#include "ScenarioHarness.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Tamarind;
using Scenarios::Harness;
using json = nlohmann::json;

namespace {
// Sent before the first wait, this skips the language popup, so a test begins as a player who has
// already chosen.
const json LanguageChosen = {{"do", "prefs"}, {"set", {{"GameMilestone__FirstLanguageSelected", 1}, {"Language", 7}}}};

// Counts lines, not occurrences: a line that holds the part twice adds one.
int ConsoleLines(const json& log, const std::string& part)
{
    int n = 0;
    for (const auto& line : log["console"]) n += line.value("text", "").find(part) != std::string::npos;
    return n;
}
} // namespace

// Each command in the table has one value the driver must refuse, and the reply has to name the
// field at issue. Commands that must be accepted follow at the end, so a driver that refuses
// everything fails too.
TEST(DriverScenario, NumbersOutOfReachAreRefusedAndAPrefsSetIsAllOrNothing)
{
    Harness game("driver-numbers");
    struct Case {
        json command;
        const char* error; // a part of the reply's error
    };
    // The values lie both far outside and just outside the ranges: -100001 is one step past the
    // -100000 accepted below, and 4294967296 is 2 to the power of 32, one more than 32 bits can
    // hold. The json library sorts an object's keys, so "AAA" is met before "Probe" however the
    // set is written.
    const Case cases[] = {
        {{{"do", "press"}, {"x", 1e300}, {"y", 10}}, "\"x\" must be from"},
        {{{"do", "move"}, {"x", 10}, {"y", -100001}}, "\"y\" must be from"},
        {{{"do", "press"}, {"x", 10}, {"y", 10}, {"pointer", 1e20}}, "\"pointer\" must be from"},
        {{{"do", "release"}, {"x", 10}, {"y", 10}, {"pointer", "1"}}, "\"pointer\" must be a number"},
        {{{"do", "prefs"}, {"set", {{"AAA", 1}, {"Probe", 1e300}}}}, "Probe: number out of range"},
        {{{"do", "prefs"}, {"set", {{"AAA", 1}, {"Probe", 4294967296LL}}}}, "Probe: integer out of range"},
        {{{"do", "prefs"}, {"set", {{"AAA", 1}, {"Probe", json::array()}}}}, "Probe: a value is"},
    };
    for (const auto& c : cases) {
        auto reply = game.Do(c.command);
        EXPECT_FALSE(reply["ok"].get<bool>()) << c.command.dump();
        EXPECT_NE(reply.value("error", "").find(c.error), std::string::npos) << reply.dump();
    }
    // "AAA" comes before the bad entry: it was not written either.
    EXPECT_FALSE(game.Do({{"do", "prefs"}})["prefs"].contains("AAA"));
    // The outermost coordinates are still accepted. The release with the same pointer ends the
    // press, so pointer 3 is not left down.
    EXPECT_TRUE(game.Do({{"do", "press"}, {"x", 100000}, {"y", -100000}, {"pointer", 3}})["ok"].get<bool>());
    EXPECT_TRUE(game.Do({{"do", "release"}, {"x", 100000}, {"y", -100000}, {"pointer", 3}})["ok"].get<bool>());
}

TEST(DriverScenario, AFailingPreferenceStoreLosesWritesWithoutStoppingTheGame)
{
    Harness game("driver-prefs-fail");
    // The order matters: the language must be stored while the store still takes writes.
    game.Do(LanguageChosen);
    game.Do({{"do", "fault"}, {"service", "prefs"}, {"mode", "fail"}});
    game.Wait(4);
    // Reaching the menu shows that reading still works in this mode: the language stored before
    // the fault is found.
    EXPECT_EQ(game.Look()["screen"], "MainView");
    EXPECT_EQ(game.Look()["popups"], json::array({"DailyGiftPopupView"}));
    auto prefs = game.Do({{"do", "prefs"}})["prefs"];
    EXPECT_FALSE(prefs.contains("InstallationVersion")) << "the install was not stored";
    EXPECT_GT(ConsoleLines(game.Do({{"do", "log"}}), "was not stored"), 0) << "each lost write is logged";

    // The store is back: the next write lands (the gift stamps its day when it closes).
    game.Do({{"do", "fault"}, {"service", "prefs"}, {"mode", "none"}});
    game.Tap("claimButton");
    game.Wait(1);
    EXPECT_TRUE(game.Do({{"do", "prefs"}})["prefs"].contains("DailyGiftLastGiven"));
    // Zero is possible only because asking for the log starts it afresh; the lines counted above
    // would otherwise still be there.
    EXPECT_EQ(ConsoleLines(game.Do({{"do", "log"}}), "was not stored"), 0);
}

TEST(DriverScenario, WithThePreferenceStoreOffTheGameStartsFromNothingAndKeepsItsChoicesInMemory)
{
    Harness game("driver-prefs-off");
    game.Do(LanguageChosen);
    // Unlike "fail", this mode hides what is stored as well, so the language popup comes up
    // although a language was written a moment ago.
    game.Do({{"do", "fault"}, {"service", "prefs"}, {"mode", "off"}});
    game.Wait(1.2);
    EXPECT_EQ(game.Look()["popups"], json::array({"LanguagePopupView"})) << "no language reads as chosen";
    game.Tap("DE");
    game.Wait(0.6);
    game.Tap("confirmButton");
    game.Wait(2);
    EXPECT_EQ(game.Look()["popups"], json::array({"ConsentFormView"})) << "no answer reads as given either";
    game.Tap("acceptButton");
    game.Wait(3);
    EXPECT_EQ(game.Look()["screen"], "WordBlocksGameView") << "the choices hold for the run, in memory";
    auto prefs = game.Do({{"do", "prefs"}})["prefs"];
    // German was tapped and would be stored as 6; the 7 written before the fault is still there.
    EXPECT_EQ(prefs["Language"], 7) << "the store itself was not touched";
    EXPECT_FALSE(prefs.contains("InstallationVersion"));
}

TEST(DriverScenario, LowMemoryLetsGoOfTheTexturesTheScreenNoLongerShows)
{
    Harness game("driver-lowmemory");
    game.Do(LanguageChosen);
    game.Wait(4);
    // Both shots go to one file, and its content is not examined: they are taken so that the
    // screen is drawn and its textures loaded.
    auto shot = (std::filesystem::path(::testing::TempDir()) / "tamarind-lowmemory.png").string();
    game.Do({{"do", "shot"}, {"file", shot}}); // the menu under the daily gift
    game.Do({{"do", "back"}});
    game.Wait(1);
    game.Do({{"do", "shot"}, {"file", shot}}); // the menu alone
    auto& textures = game.App().Renderer().Textures();
    // Taken after both shots, so the popup's textures are still counted although the last frame no
    // longer used them.
    int before = textures.Count();
    // The answer is dropped on purpose: it empties the log, so the count of exactly one below
    // belongs to the lowmemory command.
    game.Do({{"do", "log"}});
    EXPECT_TRUE(game.Do({{"do", "lowmemory"}})["ok"].get<bool>());
    EXPECT_LT(textures.Count(), before) << "the gift's pictures went";
    EXPECT_GT(textures.Count(), 0) << "what the last frame drew stays";
    EXPECT_EQ(ConsoleLines(game.Do({{"do", "log"}}), "memory is short"), 1);
    // Drawing must still work once textures have been let go.
    EXPECT_TRUE(game.Do({{"do", "shot"}, {"file", shot}})["ok"].get<bool>());
}
