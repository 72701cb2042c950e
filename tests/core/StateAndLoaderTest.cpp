/*
 * Covers the gameplay lock, the daily gift rule, the frame rate choice, the order of the loading
 * tasks and the loading bar. The lock tests run frames because an unlock takes effect only after a
 * delay, while the loader rules are checked from tables of cases without a scene. The lock and the
 * frame pacing values are static, so tests that change them put them back where the next test
 * could be misled.
 */
#include "core/setup/GameLoader.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LS.h"
#include "engine/FramePacing.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Slider.h"

#include "SceneFixture.h"
#include "storage/StorageFixture.h"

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
    // The first unlock is still waiting at 0.1 s. Had this lock not cancelled it, it would have
    // fired during the next 0.3 s, since the last unlock below needs no more than 0.25 s.
    Bootstrap::LockGameplay();
    Run(0.3f);
    EXPECT_TRUE(Bootstrap::IsGameplayLocked);
    Bootstrap::UnlockGameplay();
    Run(0.25f);
    EXPECT_FALSE(Bootstrap::IsGameplayLocked);
}

TEST_F(StateTest, UnlockWithoutTheSceneObjectKeepsTheLock)
{
    // There is no Bootstrap component in this scene to carry out the delayed unlock, so the lock
    // holds however long the frames run.
    Bootstrap::LockGameplay();
    Bootstrap::UnlockGameplay();
    Run(0.5f);
    EXPECT_TRUE(Bootstrap::IsGameplayLocked);
    // The flag is static and would otherwise stay set for later tests.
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
    // The rule compares calendar dates, not elapsed hours: two minutes across midnight make the
    // gift due, while 22.5 hours within one day do not.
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
    // A configured value above zero acts as a switch, not as the rate: 1 on a 144 Hz display still
    // gives 60, and a 50 Hz display gives 50. Zero or less leaves the choice to the platform.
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
        // Set to 1 before each case, so a 0 afterwards can come only from UpdateFrameRate.
        Engine::FramePacing::VSyncCount = 1;
        Engine::FramePacing::DisplayRefreshRate = c.display;
        loader.hooks.highFrameRate = [&] { return c.configured; };
        loader.UpdateFrameRate();
        EXPECT_EQ(Engine::FramePacing::TargetFrameRate, c.target) << c.configured << " at " << c.display << " Hz";
        EXPECT_EQ(Engine::FramePacing::VSyncCount, c.configured > 0 ? 0 : 1) << c.configured;
    }
    // These values are shared by the whole process and are put back for the tests that follow.
    Engine::FramePacing::DisplayRefreshRate = 60;
    Engine::FramePacing::VSyncCount = 1;
    Engine::FramePacing::TargetFrameRate = Engine::FramePacing::PlatformDefault;
}

TEST(GameLoaderRules, TheTenTasksRunInTheirTableOrderWithTheirLimits)
{
    struct Row {
        const char* task;
        int progress;
        float limit;
    };
    // Progress may repeat but never falls: attribution and consent both stand at 50. Consent alone
    // has a limit of 5.0 s.
    const Row table[] = {
        {"InitializeCloudServices", 15, 4.9f},
        {"Authenticate", 30, 4.9f},
        {"InitializeRemoteConfig", 40, 4.9f},
        {"InitializeAttribution", 50, 4.9f},
        {"ConsentTask", 50, 5.0f},
        {"SelectLevelset", 55, 4.9f},
        {"InstallGame", 60, 4.9f},
        {"InitializeAds", 70, 4.9f},
        {"InitializeApplicationConstants", 79, 4.9f},
        {"InitializeApplicationState", 100, 4.9f},
    };
    Setup::GameLoader loader;
    const auto& tasks = loader.Tasks();
    // Must stop the test here, because the loop uses the task index to read the table.
    ASSERT_EQ(tasks.size(), std::size(table));
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // typeid needs the object itself to give the concrete task type; the namespace in front of
        // the last dot is then cut off.
        const auto& task = *tasks[i].task;
        auto name = FullTypeName(typeid(task));
        EXPECT_EQ(name.substr(name.rfind('.') + 1), table[i].task) << i;
        EXPECT_EQ(tasks[i].progress, table[i].progress) << table[i].task;
        EXPECT_FLOAT_EQ(tasks[i].task->AllowedWaitTimeInSeconds(), table[i].limit) << table[i].task;
    }
}

namespace {
class ProgressTest : public Testing::StorageFixture {
protected:
    VirtualClock clock{WallTime{}};
    // Built from the clock, so it has to be declared after it; the references below point into
    // nodes of this scene.
    Scene scene{clock};
    Node& bar = scene.Root().AddChild("progress");
    Slider& slider = bar.AddComponent<Slider>();
    CanvasGroup& group = bar.AddComponent<CanvasGroup>();
    Setup::GameLoader& loader = scene.Root().AddChild("loader").AddComponent<Setup::GameLoader>();
    ProgressTest()
    {
        loader.progress = slider.Weak<Slider>();
        loader.progressAlpha = group.Weak<CanvasGroup>();
    }
};
} // namespace

TEST_F(ProgressTest, TheBarShowsOnceTheTermsAreAcceptedAndHidesAtTheEnd)
{
    // A value that progress 50 would not produce, so a write to the hidden bar would be noticed.
    slider.SetValue(0.3f);
    loader.UpdateProgress(50);
    EXPECT_EQ(group.Alpha(), 0) << "hidden before the terms are accepted";
    EXPECT_FLOAT_EQ(slider.Value(), 0.3f) << "and left as it was";

    LS::Milestone(Milestone::TermsAndConditionsAccepted);
    struct Case {
        int value;
        float shown, alpha;
    };
    // The slider shows the value divided by 100, and 100 also hides the bar. The last case goes
    // back to 15 and shows it again, so hiding is not final.
    for (auto c : {Case{0, 0, 1}, Case{50, 0.5f, 1}, Case{79, 0.79f, 1}, Case{100, 1, 0}, Case{15, 0.15f, 1}}) {
        loader.UpdateProgress(c.value);
        EXPECT_FLOAT_EQ(slider.Value(), c.shown) << c.value;
        EXPECT_EQ(group.Alpha(), c.alpha) << c.value;
    }
}
