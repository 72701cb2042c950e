// The loop a player repeats every day, played through the driver: a level to
// its last word, the level-end sequence over the board, the strip's step,
// and the play button into the next level — twenty times from a fresh start.

#include "ScenarioHarness.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/render/Visibility.h"
#include "gameplay/blocks/WordBlocksGameService.h"
#include "gameplay/blocks/grid/GameGridView.h"
#include "gameplay/blocks/grid/GridLetterTile.h"
#include "meta/menu/strip/InGameProgressService.h"
#include "meta/menu/strip/ProgressItem.h"
#include "multiplayer/scores/BrillianceScoreService.h"

#include <gtest/gtest.h>

using namespace Tamarind;
using Blocks::GridPosition;
using Blocks::WordBlocksGameService;
using Scenarios::Harness;
using json = nlohmann::json;

namespace {

constexpr double LevelEndSeconds = 6; // the level-end sequence, the strip's step and its slide

} // namespace

TEST(CampaignLoopScenario, TwentyLevelsInARowFromAFreshStart)
{
    Harness game("campaign-loop");
    game.Wait(1.2);
    game.Tap("EN");
    game.Wait(0.6);
    game.Tap("confirmButton");
    game.Wait(4);
    game.Do({{"do", "log"}});
    for (int level = 1; level <= 20; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(game.Look()["screen"], "WordBlocksGameView");
        game.Wait(1.5); // a level-start popup opens a moment after the board
        game.CloseStartPopups();
        ASSERT_EQ(WordBlocksGameService::Instance()->ActiveLevelData()->LevelNumber(), level);
        const int brillianceBefore = BrillianceScoreService::Current();
        auto levelData = *WordBlocksGameService::Instance()->ActiveLevelData();
        game.PlayToTheEnd();
        game.Wait(LevelEndSeconds);
        // One point of brilliance a letter, and the strip on the next level.
        EXPECT_EQ(BrillianceScoreService::Current(), brillianceBefore + levelData.NumLettersInLevel());
        auto* current = UI::InGameProgressService::Instance()->Current();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->Level, level + 1);
        EXPECT_EQ(game.Pref("Level_EN"), level + 1);
        // A new country's or location's gift flies in as the strip steps on.
        for (int wait = 0; wait < 10 && !game.Look()["popups"].empty(); ++wait) game.Wait(1);
        EXPECT_TRUE(game.Look()["popups"].empty()) << game.Look()["popups"].dump();
        game.Tap("playButton");
        game.Wait(3);
        // Every fifth level from 3 asks its quiz question first; skipped here.
        if (game.Look()["popups"] == json::array({"WordQuizPopupView"})) {
            game.Tap("cancelButton");
            game.Wait(3);
        }
    }
    EXPECT_EQ(game.Pref("Level_EN"), 21);
    for (const auto& line : game.Do({{"do", "log"}})["console"])
        EXPECT_NE(line.value("level", ""), "error") << line.dump();

    // Back from the board leads to the main screen.
    game.CloseStartPopups();
    game.Do({{"do", "back"}});
    game.Wait(1.5);
    EXPECT_EQ(game.Look()["screen"], "MainView");
}
