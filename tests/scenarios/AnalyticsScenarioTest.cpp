/*
 * Goes through a first launch by choosing English, then checks what the attribution sink logged:
 * its entries carry the stored USER_IDENTITY, with three ABTestTrack events and one
 * levelsetDownload among them. The id is read from the prefs first, because the log is compared
 * with it. A restart of the same game must then log no further ABTestTrack.
 */
#include "ScenarioHarness.h"

#include <gtest/gtest.h>

#include <string>

using namespace Tamarind;
using Scenarios::Harness;
using json = nlohmann::json;

TEST(AnalyticsScenario, TheFirstLaunchReportsItsDrawsAndItsLevelsetUnderThePlayersId)
{
    Harness game("analytics-first-launch");
    game.Wait(1.2);
    game.Tap("EN");
    game.Wait(0.6);
    game.Tap("confirmButton");
    game.Wait(3.0);
    ASSERT_EQ(game.Look()["screen"], "WordBlocksGameView");

    auto prefs = game.Do({{"do", "prefs"}})["prefs"];
    ASSERT_TRUE(prefs.contains("USER_IDENTITY")) << "the sign-in has given the player an id";
    auto userId = prefs["USER_IDENTITY"].get<std::string>();

    int draws = 0, downloads = 0;
    auto events = game.Do({{"do", "log"}})["events"];
    for (const auto& e : events) {
        // Entries of other sinks are skipped, so the id is required of attribution events alone.
        if (e["sink"] != "attribution") continue;
        EXPECT_EQ(e.value("userId", ""), userId) << e.dump();
        if (e["name"] == "ABTestTrack") ++draws;
        if (e["name"] == "levelsetDownload") {
            ++downloads;
            EXPECT_EQ(e["params"]["language"], "EN");
            EXPECT_TRUE(e["params"]["levelsetName"].is_string());
            EXPECT_TRUE(e["params"]["timestamp"].is_number_integer());
        }
    }
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(downloads, 1);

    // The groups are stored: a second start draws none.
    game.Restart();
    game.Wait(3.0);
    auto later = game.Do({{"do", "log"}})["events"];
    for (const auto& e : later) EXPECT_NE(e["name"], "ABTestTrack");
}
