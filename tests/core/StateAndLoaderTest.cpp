#include "core/setup/GameLoader.h"
#include "core/state/Bootstrap.h"
#include "engine/FramePacing.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include "SceneFixture.h"

#include <gtest/gtest.h>

using namespace Tamarind;
using namespace Tamarind::Engine;

namespace {
class StateTest : public Testing::SceneFixture {};
} // namespace

TEST_F(StateTest, ALockCancelsAnUnlockStillPending)
{
    scene.Root().AddChild("Bootstrap").AddComponent<Bootstrap>();
    Bootstrap::LockGameplay();
    Bootstrap::UnlockGameplay();
    Run(0.1f);
    Bootstrap::LockGameplay();
    Run(0.3f);
    EXPECT_TRUE(Bootstrap::IsGameplayLocked);
    Bootstrap::UnlockGameplay();
    Run(0.25f);
    EXPECT_FALSE(Bootstrap::IsGameplayLocked);
}

TEST_F(StateTest, UnlockWithoutTheSceneObjectKeepsTheLock)
{
    Bootstrap::LockGameplay();
    Bootstrap::UnlockGameplay();
    Run(0.5f);
    EXPECT_TRUE(Bootstrap::IsGameplayLocked);
    Bootstrap::IsGameplayLocked = false;
}

TEST_F(StateTest, LevelHashBeforeAnyLevelIsAZ0) { EXPECT_EQ(Bootstrap::CurrentLevelHash(), "AZ_0"); }

TEST(GameLoaderRules, DailyGiftIsDueOnceACalendarDay)
{
    auto at = [](int day, int hour, int minute) { return DateTime::FromFields(2026, 3, day, hour, minute, 0); };
    struct Case {
        DateTime last;
        DateTime now;
        bool due;
    };
    const Case cases[] = {
        {DateTime::MinValue(), at(10, 9, 0), true}, // never given
        {at(9, 23, 59), at(10, 0, 1), true},       // yesterday late, just after midnight
        {at(10, 0, 30), at(10, 23, 0), false},     // earlier today
        {at(12, 8, 0), at(10, 9, 0), false},       // clock set back: the wheel path
    };
    for (const auto& c : cases) EXPECT_EQ(Setup::GameLoader::DailyGiftDue(c.last, c.now), c.due);
}

TEST(GameLoaderRules, TheHighRateFollowsTheDisplayUpToSixtyWithVerticalSyncOff)
{
    struct Case {
        int configured;
        int display;
        int target;
    };
    const Case cases[] = {
        {60, 50, 50},
        {60, 59, 59},
        {60, 60, 60},
        {60, 90, 60},
        {60, 120, 60},
        {1, 144, 60},
        {0, 50, Engine::FramePacing::PlatformDefault},
        {-3, 120, Engine::FramePacing::PlatformDefault},
    };
    Setup::GameLoader loader;
    for (const auto& c : cases) {
        Engine::FramePacing::VSyncCount = 1;
        Engine::FramePacing::DisplayRefreshRate = c.display;
        loader.hooks.highFrameRate = [&] { return c.configured; };
        loader.UpdateFrameRate();
        EXPECT_EQ(Engine::FramePacing::TargetFrameRate, c.target) << c.configured << " at " << c.display << " Hz";
        EXPECT_EQ(Engine::FramePacing::VSyncCount, c.configured > 0 ? 0 : 1) << c.configured;
    }
    Engine::FramePacing::DisplayRefreshRate = 60;
    Engine::FramePacing::VSyncCount = 1;
    Engine::FramePacing::TargetFrameRate = Engine::FramePacing::PlatformDefault;
}
