// Two games one after the other in one process: the second starts as a new
// program does, with nothing of the first left in the statics.
#include "ScenarioHarness.h"

#include "core/state/AppState.h"
#include "core/state/Bootstrap.h"
#include "gameplay/GameplayHooks.h"
#include "meta/MetaHooks.h"
#include "meta/menu/MenuActionUtility.h"

#include <gtest/gtest.h>

using namespace Tamarind;
using Scenarios::Harness;
using json = nlohmann::json;

namespace {
// A first launch up to the first level's board, the look after each step.
std::vector<json> FirstLaunch(Harness& game)
{
    std::vector<json> looks;
    game.Wait(1.2);
    looks.push_back(game.Look());
    game.Tap("DE");
    game.Wait(0.6);
    game.Tap("confirmButton");
    game.Wait(4);
    looks.push_back(game.Look());
    return looks;
}
} // namespace

TEST(RunStateScenario, ASecondGameFindsNothingOfTheFirst)
{
    std::vector<json> first;
    {
        Harness game("run-state-first");
        first = FirstLaunch(game);
        ASSERT_EQ(first.back()["screen"], "WordBlocksGameView");
        ASSERT_TRUE(AS::HasGameLoaded);
        ASSERT_EQ(Bootstrap::CurrentLevel, 1);
        game.Do({{"do", "back"}}); // and to the menu
        game.Wait(2);
    }
    EXPECT_FALSE(AS::HasGameLoaded);
    EXPECT_EQ(AS::Language, Language::AZ);
    EXPECT_TRUE(AC::PersistentDataPath.empty());
    EXPECT_EQ(Bootstrap::CurrentLevel, 0);
    EXPECT_FALSE(Bootstrap::IsGameplayLocked);
    EXPECT_FALSE(UI::MenuActionUtility::MenuLocked);
    EXPECT_FALSE(UI::MetaHooks::Current().ReadBrilliance) << "the hooks app/ filled are empty again";
    EXPECT_FALSE(Gameplay::GameplayHooks::Current().MarkBrillianceSpawnPoint);

    Harness game("run-state-second");
    auto second = FirstLaunch(game);
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(second[i], first[i]) << "step " << i;
}
