/*
 * Drives the shake, twist and pulse effects of a widget and records the position, angle or scale
 * at the end of each leg. Every effect runs a series of timed legs around a rest value given by
 * the caller and finishes on that value. Starting a shake again replaces the one in progress.
 */
#include "../CoreTestSupport.h"

#include "core/ui/UIAnimationBehaviour.h"
#include "core/ui/UIWidget.h"

using namespace CoreTest;
using Tamarind::UI::UIAnimationBehaviour;
using Tamarind::UI::UIWidget;

namespace {

struct Widget : UIWidget {};

class UIWidgetTest : public SceneFixture {
protected:
    // The base fixture is constructed first, so its node already exists when this initialiser uses
    // it.
    Widget& widget = node.AddComponent<Widget>();
    float X() const { return node.Rect().AnchoredPosition().x; }
    float Angle() const { return node.Rect().LocalRotationZ(); }
};

} // namespace

TEST_F(UIWidgetTest, RectAndCanvasGroup)
{
    EXPECT_EQ(widget.RectT(), &node.Rect());
    // The first call adds the group and later calls return the same one, so the node never
    // collects duplicates.
    auto& group = widget.CG();
    EXPECT_EQ(node.GetComponent<CanvasGroup>(), &group);
    EXPECT_EQ(&widget.CG(), &group);
    EXPECT_EQ(node.GetComponents<CanvasGroup>().size(), 1u);
}

TEST_F(UIWidgetTest, ShakeGoesLeftRightLeftAndBack)
{
    // Three swings and one leg back to rest make four legs of 0.25 seconds.
    widget.Shake(0, 3, 10, 0.25f);
    EXPECT_TRUE(widget.IsShaking());
    std::vector<float> ends;
    for (int leg = 0; leg < 4; ++leg) {
        Run(0.25f);
        ends.push_back(X());
    }
    EXPECT_EQ(ends, (std::vector<float>{-10, 10, -10, 0}));
    EXPECT_FALSE(widget.IsShaking());
}

TEST_F(UIWidgetTest, ShakeMovesLinearlyWithinALeg)
{
    widget.Shake(0, 2, 10, 0.25f);
    Step();
    EXPECT_FLOAT_EQ(X(), -5);
    Step();
    Step();
    // Two steps finish the first leg at -10; the third is halfway from there to +10.
    EXPECT_FLOAT_EQ(X(), 0); // -10 towards +10
}

TEST_F(UIWidgetTest, TwistSwingsAndComesBack)
{
    // Unlike in a shake, the count leaves out the first leg: one out, two swings and one back.
    widget.Twist(2, 15, 0.25f);
    std::vector<float> ends;
    for (int leg = 0; leg < 4; ++leg) {
        Run(0.25f);
        ends.push_back(Angle());
    }
    EXPECT_EQ(ends, (std::vector<float>{-15, 15, -15, 0}));
    EXPECT_FALSE(widget.IsTwisting());
}

TEST_F(UIWidgetTest, TwistWithoutSwingsReturnsFromPlusForce)
{
    widget.Twist(0, 15, 0.25f);
    Run(0.25f);
    EXPECT_EQ(Angle(), -15);
    Run(0.125f);
    EXPECT_FLOAT_EQ(Angle(), 7.5f); // with no swing the last leg starts from +force
    Run(0.125f);
    EXPECT_EQ(Angle(), 0);
}

TEST_F(UIWidgetTest, PulseGrowsAndShrinksPerAxis)
{
    widget.Pulse({1, 2}, 2, 1.5f, 0.5f);
    Run(0.25f);
    // The factor applies to each axis of the base scale, 1 * 1.5 and 2 * 1.5, and z stays at 1.
    // Growing takes the first half of each pulse.
    EXPECT_EQ(node.Rect().LocalScale(), (Vec3{1.5f, 3, 1}));
    Run(0.25f);
    EXPECT_EQ(node.Rect().LocalScale(), (Vec3{1, 2, 1}));
    EXPECT_TRUE(widget.IsPulsing());
    Run(0.5f);
    EXPECT_EQ(node.Rect().LocalScale(), (Vec3{1, 2, 1}));
    EXPECT_FALSE(widget.IsPulsing());
}

TEST_F(UIWidgetTest, ANewShakeReplacesTheRunningOne)
{
    widget.Shake(0, 4, 10, 0.25f);
    Run(0.25f);
    widget.Shake(100, 1, 5, 0.25f);
    Run(0.25f);
    EXPECT_EQ(X(), 95);
    Run(0.25f);
    EXPECT_EQ(X(), 100);
    // Legs left over from the first shake would move the node away from 100 in this time.
    Run(1);
    EXPECT_EQ(X(), 100);
}

TEST_F(UIWidgetTest, AnimationBehaviourShakeDoesNothing)
{
    auto& behaviour = scene.Root().AddChild("b").AddComponent<UIAnimationBehaviour>();
    behaviour.Shake();
    // The call without arguments leaves the behaviour at rest, while the overload with arguments
    // does start a shake.
    EXPECT_FALSE(behaviour.IsShaking());
    behaviour.Shake(0, 1, 10, 0.25f);
    EXPECT_TRUE(behaviour.IsShaking());
}
