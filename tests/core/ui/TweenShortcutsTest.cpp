/*
 * Starts tweens through the shortcuts on a node, a graphic or a canvas group, advances the
 * fixture's time and reads the property back. One Step covers 0.125 seconds, so the durations used
 * here end exactly on a step and most end values can be compared without tolerance. Callbacks
 * passed as a layout pass are counted per step.
 */
#include "../CoreTestSupport.h"

#include "core/ui/TweenShortcuts.h"
#include "engine/tween/Tween.h"

using namespace CoreTest;
namespace Shortcuts = Tamarind::TweenShortcuts;

namespace {
using TweenShortcutsTest = SceneFixture;
} // namespace

TEST_F(TweenShortcutsTest, FadeOfAGraphicMovesItsAlphaOnly)
{
    auto& label = node.AddComponent<TestGraphic>();
    label.SetColor({1, 0, 0, 0.3f});
    auto t = Shortcuts::FadeTo(label, 1, 0.5f);
    // A tween is filed under the object it changes, which is how Tweens::Kill finds it by address
    // further down.
    EXPECT_EQ(t.Target(), Tamarind::Engine::TargetKey(&label));
    Run(0.25f);
    EXPECT_GT(label.GetColor().a, 0.3f);
    EXPECT_EQ(label.GetColor().r, 1);
    Run(0.25f);
    EXPECT_EQ(label.GetColor(), (Color{1, 0, 0, 1}));
}

TEST_F(TweenShortcutsTest, ColorToAndCanvasGroupFade)
{
    auto& label = node.AddComponent<TestGraphic>();
    auto& group = node.AddComponent<CanvasGroup>();
    label.SetColor({1, 0, 0, 0.3f});
    Shortcuts::ColorTo(label, Color::White(), 0.25f);
    Shortcuts::FadeTo(group, 0.25f, 0.25f);
    Run(0.25f);
    EXPECT_EQ(label.GetColor(), Color::White());
    EXPECT_EQ(group.Alpha(), 0.25f);
}

TEST_F(TweenShortcutsTest, TheLibraryDefaultsApply)
{
    auto& group = node.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    Shortcuts::FadeTo(group, 1, 1);
    Run(0.5f);
    // Going from 0 to 1 in one second, the alpha at half time is the eased value of 0.5 itself.
    EXPECT_FLOAT_EQ(group.Alpha(), Evaluate(DefaultEase, 0.5f));
}

TEST_F(TweenShortcutsTest, ScaleToIsUniformFromXAndRunsTheLayoutEachStep)
{
    // The axes start unequal so that the first step shows y and z taking over the value of x
    // instead of moving from their own starts.
    node.Rect().SetLocalScale(Vec3{1, 2, 3});
    std::vector<float> seen;
    auto t = Shortcuts::ScaleTo(node, 1.2f, 0.5f, [&] { seen.push_back(node.Rect().LocalScale().x); });
    EXPECT_EQ(t.Target(), static_cast<const void*>(&node));
    Step();
    EXPECT_EQ(seen.size(), 1u);
    auto s = node.Rect().LocalScale();
    EXPECT_EQ(s.x, s.y);
    EXPECT_EQ(s.y, s.z);
    Run(0.375f);
    EXPECT_EQ(node.Rect().LocalScale(), Vec3::All(1.2f));
    // One call from the single step and three from 0.375 seconds.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.back(), 1.2f);
}

TEST_F(TweenShortcutsTest, HeightToKeepsTheAnchorsAndWidth)
{
    Node& child = node.AddChild("child");
    node.Rect().SetSizeDelta({400, 400});
    child.Rect().SetAnchors({0, 0}, {1, 0}).SetSizeDelta({-20, 50});
    Shortcuts::HeightTo(child, 150, 0.25f);
    Run(0.25f);
    // The anchors span the parent's width, so the width is 400 - 20 = 380. They coincide
    // vertically, so the size delta alone gives the height.
    EXPECT_EQ(child.Rect().Size(), (Vec2{380, 150}));
    EXPECT_EQ(child.Rect().AnchorMax(), (Vec2{1, 0}));
}

TEST_F(TweenShortcutsTest, LocalMoveXToMovesThePivotInTheParentAndRunsTheLayout)
{
    Node& child = node.AddChild("child");
    child.Rect().SetAnchoredPosition({10, 30});
    int passes = 0;
    Shortcuts::LocalMoveXTo(child, 75, 0.25f, [&] { ++passes; });
    Run(0.25f);
    EXPECT_FLOAT_EQ(child.Rect().LocalPosition().x, 75);
    EXPECT_EQ(child.Rect().AnchoredPosition().y, 30);
    // 0.25 seconds are two steps, with one layout pass each.
    EXPECT_EQ(passes, 2);
}

TEST_F(TweenShortcutsTest, KillingTheTargetsTweensStopsAShortcut)
{
    auto& group = node.AddComponent<CanvasGroup>();
    auto t = Shortcuts::FadeTo(group, 0, 1);
    Run(0.25f);
    float alpha = group.Alpha();
    // Kill returns how many tweens it ended; the alpha stays where the last step left it.
    EXPECT_EQ(Tweens::Kill(&group), 1);
    Run(0.5f);
    EXPECT_EQ(group.Alpha(), alpha);
    EXPECT_FALSE(t.IsActive());
}
