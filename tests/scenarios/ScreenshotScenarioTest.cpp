// A build for players has the store pictures' tool off: nothing is played
// or captured by itself.

#include "ScenarioHarness.h"

#include "app/ScreenshotService.h"

#include <gtest/gtest.h>

using namespace Tamarind;
using Scenarios::Harness;

TEST(ScreenshotScenario, WithBothSwitchesOffNothingHappensAtStart)
{
    Harness game("screenshots-off");
    game.ToMenu(4);
    game.Wait(10);
    EXPECT_FALSE(std::filesystem::exists(game.DataDir() / App::ScreenshotService::Folder));
    EXPECT_EQ(game.Look()["screen"], "MainView");
    EXPECT_EQ(game.Pref("Level_EN"), 4);
}
