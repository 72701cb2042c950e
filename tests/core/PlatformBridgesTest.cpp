/*
 * Checks that vibration and screen sleep calls reach whichever services are installed, using
 * desktop versions that remember the last request, and that a node's full path is built from its
 * parents.
 */
#include "core/platform/PlatformCommon.h"
#include "core/platform/VibrationService.h"
#include "engine/Scene.h"
#include "platform/Services.h"
#include "platform/desktop/LoggingScreenSleep.h"
#include "platform/desktop/LoggingVibrator.h"

#include <gtest/gtest.h>

using namespace Tamarind;

TEST(PlatformBridgesTest, VibrationAndScreenSleepGoThroughTheInstalledServices)
{
    VibrationService::Vibrate(30); // nothing installed: nothing happens
    Platform::Services services;
    auto* vibrator = new Platform::LoggingVibrator;
    // The services own the object from here on; the raw pointer is kept just to read what was
    // recorded.
    services.Vibrator.reset(vibrator);
    auto* sleep = new Platform::LoggingScreenSleep;
    services.ScreenSleep.reset(sleep);
    Platform::Services::Install(&services);

    // A length of zero is still passed on and counted, not filtered out.
    VibrationService::Vibrate(0);
    EXPECT_EQ(vibrator->Count(), 1);
    EXPECT_EQ(vibrator->LastMilliseconds(), 0);
    VibrationService::Vibrate(45);
    EXPECT_EQ(vibrator->LastMilliseconds(), 45);

    PlatformCommon::ScreenNeverSleep();
    EXPECT_TRUE(sleep->NeverSleep());
    PlatformCommon::ResetScreenSleepSetting();
    EXPECT_FALSE(sleep->NeverSleep());
    // Uninstalled before the local services go out of scope.
    Platform::Services::Install(nullptr);
}

TEST(PlatformBridgesTest, FullPathNamesEveryParentFromTheTop)
{
    Engine::VirtualClock clock{Engine::WallTime{}};
    Engine::Scene scene{clock};
    auto& canvas = scene.Root().AddChild("Canvas");
    auto& label = canvas.AddChild("Button").AddChild("Label");
    // The scene's root adds no name of its own, so the path starts at its child.
    EXPECT_EQ(PlatformCommon::GetFullPath(label), "/Canvas/Button/Label");
    EXPECT_EQ(PlatformCommon::GetFullPath(canvas), "/Canvas");
}
