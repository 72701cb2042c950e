/*
 * Checks that a panel's anchors follow the screen's safe area, and when they are applied. A
 * virtual clock and hand-driven frames make the timing exact, and a counter on OnSafeAreaChanged
 * records each application. SetScreen changes the metrics, but the components pick the change up
 * on the next scene step.
 */
#include "core/ui/SafeArea.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/input/EventSystem.h"

#include <gtest/gtest.h>

using namespace Tamarind;
using namespace Tamarind::Engine;

namespace {

class SafeAreaTest : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60;
    VirtualClock clock{WallTime{}};
    // Members are built in declaration order: the scene needs the clock, and the event system and
    // panel need the scene.
    Scene scene{clock};
    EventSystem& events = EventSystem::Install(scene);
    Node& panel = scene.Root().AddChild("panel");
    int applied = 0;

    SafeAreaTest()
    {
        SetScreen({});
        // Starts away from the window's edges, so the test can see that the anchors were replaced.
        panel.Rect().SetAnchors({0.1f, 0.2f}, {0.9f, 0.8f});
    }
    // A window of the reference size; the area in pixels from the top left.
    void SetScreen(Rect safePixels)
    {
        events.SetScreenMetrics(ScreenMetrics::ForWindow(ScreenMetrics::Reference, safePixels));
    }
    void Run(float seconds)
    {
        // Adding 0.5 rounds to the nearest frame count; plain truncation could lose a frame when
        // the division falls just short of a whole number.
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f); ++i) scene.Step(Frame);
    }
    UI::SafeArea& AddSafeArea()
    {
        // The panel stays inactive until the counter is connected, as the first application
        // happens on activation and would otherwise go uncounted.
        panel.SetActive(false);
        auto& area = panel.AddComponent<UI::SafeArea>();
        area.OnSafeAreaChanged.Connect([this](Rect) { ++applied; });
        panel.SetActive(true);
        return area;
    }
};

TEST_F(SafeAreaTest, AnUnchangingAreaIsAppliedAtCreationAndAgainAfterEachActivation)
{
    auto& area = AddSafeArea();
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(area.LastSafeArea(), (Rect{0, 0, 1125, 2436}));
    EXPECT_EQ(panel.Rect().AnchorMin(), (Vec2{0, 0}));
    EXPECT_EQ(panel.Rect().AnchorMax(), (Vec2{1, 1}));
    Run(0.25f);
    EXPECT_EQ(applied, 1);
    Run(0.1f);
    EXPECT_EQ(applied, 2);
    Run(2);
    EXPECT_EQ(applied, 2);

    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(applied, 2); // created only once
    Run(0.35f);
    EXPECT_EQ(applied, 3);
}

TEST_F(SafeAreaTest, BothFollowAChangeOnTheNextFrameAndTheMinOneKeepsItsLowerLeftEdges)
{
    auto& area = AddSafeArea();
    Node& other = scene.Root().AddChild("other");
    other.Rect().SetAnchors({0.1f, 0.2f}, {0.9f, 0.8f});
    auto& min = other.AddComponent<UI::SafeAreaMin>();
    // Runs past the repeated application that follows activation, so only the screen change can
    // raise the count afterwards.
    Run(0.5f);
    int before = applied;

    // A notch of 100 pixels at the top and a bar of 50 at the bottom, 30 cut on the right.
    SetScreen({0, 100, 1095, 2436 - 150});
    scene.Step(Frame);
    EXPECT_EQ(applied, before + 1);
    // The input is measured from the top and the result from the bottom: 2436 - 100 - 2286 = 50.
    // The upper edge is at 50 + 2286 = 2336.
    EXPECT_EQ(area.LastSafeArea(), (Rect{0, 50, 1095, 2286}));
    EXPECT_NEAR(panel.Rect().AnchorMin().y, 50.0f / 2436, 1e-6);
    EXPECT_NEAR(panel.Rect().AnchorMax().y, 2336.0f / 2436, 1e-6);
    EXPECT_NEAR(panel.Rect().AnchorMax().x, 1095.0f / 1125, 1e-6);

    EXPECT_EQ(min.LastSafeArea(), area.LastSafeArea());
    EXPECT_EQ(other.Rect().AnchorMin(), (Vec2{0.1f, 0.2f}));
    EXPECT_NEAR(other.Rect().AnchorMax().y, 2336.0f / 2436, 1e-6);
    EXPECT_NEAR(other.Rect().AnchorMax().x, 1095.0f / 1125, 1e-6);
}

} // namespace
