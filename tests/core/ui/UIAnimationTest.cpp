/*
 * Runs animations of position, scale, rotation, size, alpha and colour on a node and checks their
 * values at chosen times. A factory finds or adds the component for its type, the chained setters
 * adjust it, and Play starts it; Run then moves time in steps of 0.125 seconds. A factory-made
 * animation that finishes removes its component before its handlers run, so its reference must not
 * be used afterwards. Looping or stopped animations keep theirs.
 */
#include "../CoreTestSupport.h"

#include "core/ui/UIAnimation.h"
#include "core/ui/Utilities.h"

using namespace CoreTest;
using Tamarind::UI::UIAnimation;
namespace Utilities = Tamarind::UI::Utilities;

namespace {

using UIAnimationTest = SceneFixture;

float X(const Node& n) { return n.Rect().AnchoredPosition().x; }

int AnimationCount(const Node& n) { return static_cast<int>(n.GetComponents<UIAnimation>().size()); }

} // namespace

TEST(Utilities, Easings)
{
    // These values fit cubic curves: 0.5 cubed is 0.125, and easing out mirrors it as 1 - 0.125 =
    // 0.875.
    EXPECT_FLOAT_EQ(Utilities::EaseIn(0.5f), 0.125f);
    EXPECT_FLOAT_EQ(Utilities::EaseOut(0.5f), 0.875f);
    EXPECT_EQ(Utilities::EaseIn(1), 1);
    EXPECT_EQ(Utilities::EaseOut(0), 0);
}

// The search begins at the node itself and goes on through its ancestors; it gives null when none
// has a canvas.
TEST_F(UIAnimationTest, GetCanvasLooksUpward)
{
    Node& child = node.AddChild("child");
    EXPECT_EQ(Utilities::GetCanvas(child), nullptr);
    auto& canvas = node.AddComponent<Canvas>();
    EXPECT_EQ(Utilities::GetCanvas(child), &canvas);
    EXPECT_EQ(Utilities::GetCanvas(node), &canvas);
}

// The component has to be gone before the handlers run, because factories reuse an existing
// component of the same type. A handler that starts the next animation would otherwise be handed
// the finished one.
TEST_F(UIAnimationTest, LinearRunEndsExactlyAndIsRemovedBeforeTheHandlersRun)
{
    node.Rect().SetAnchoredPosition({0, 3});
    auto& a = UIAnimation::PositionX(node, 100, 0.5f);
    Node* finishedWith = nullptr;
    int stillThere = -1;
    a.OnAnimationFinished.Connect([&](Node& n) {
        finishedWith = &n;
        stillThere = AnimationCount(n);
    });
    a.Play();
    EXPECT_TRUE(a.IsPlaying());
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(node), 50);
    EXPECT_EQ(finishedWith, nullptr);
    Run(0.25f);
    // Compared exactly: the last step must write the target itself, not a rounded interpolation.
    EXPECT_EQ(X(node), 100);
    EXPECT_EQ(node.Rect().AnchoredPosition().y, 3);
    EXPECT_EQ(finishedWith, &node);
    EXPECT_EQ(stillThere, 0);
    EXPECT_EQ(AnimationCount(node), 0);
}

TEST_F(UIAnimationTest, EveryValueType)
{
    UIAnimation::PositionY(node, 0, 10, 0.25f).Play();
    UIAnimation::ScaleX(node, 2, 0.25f).Play();
    UIAnimation::ScaleY(node, 3, 0.25f).Play();
    UIAnimation::RotationZ(node, 45, 0.25f).Play();
    UIAnimation::Width(node, 300, 0.25f).Play();
    UIAnimation::Height(node, 40, 0.25f).Play();
    // Each type has its own component. Those that share a vector, such as ScaleX and ScaleY, must
    // write their own axis only, or the later one would undo the other.
    EXPECT_EQ(AnimationCount(node), 6);
    Run(0.25f);
    EXPECT_EQ(node.Rect().AnchoredPosition().y, 10);
    EXPECT_EQ(node.Rect().LocalScale(), (Vec3{2, 3, 1}));
    EXPECT_EQ(node.Rect().LocalRotationZ(), 45);
    EXPECT_EQ(node.Rect().SizeDelta(), (Vec2{300, 40}));
    EXPECT_EQ(AnimationCount(node), 0);
}

// With no duration, Play alone changes nothing and the next step writes the end value. When the
// start is applied on the first frame, Play writes the end value at once, so 9 appears without a
// step.
TEST_F(UIAnimationTest, ZeroDuration)
{
    UIAnimation::PositionX(node, 0, 7, 0).Play();
    EXPECT_EQ(X(node), 0);
    Step();
    EXPECT_EQ(X(node), 7);
    UIAnimation::PositionX(node, 7, 9, 0).SetStartOnFirstFrame(true).Play();
    EXPECT_EQ(X(node), 9);
}

// The node stands at 50, so reading -100 before any step proves that Play itself wrote the start
// value.
TEST_F(UIAnimationTest, StartOnFirstFrameAppliesTheStartInPlay)
{
    node.Rect().SetAnchoredPosition({50, 0});
    UIAnimation::PositionX(node, -100, 100, 1).SetStartOnFirstFrame(true).Play();
    EXPECT_EQ(X(node), -100);
}

TEST_F(UIAnimationTest, ReverseLoopsForeverWithoutHandlers)
{
    auto& a = UIAnimation::Alpha(node, 0, 1, 1).SetLoopType(UIAnimation::LoopType::Reverse);
    int finished = 0;
    a.OnAnimationFinished.Connect([&](Node&) { ++finished; });
    a.Play();
    auto* group = node.GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    Run(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    Run(0.5f);
    EXPECT_EQ(group->Alpha(), 1);
    Run(0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.75f);
    Run(0.75f);
    EXPECT_EQ(group->Alpha(), 0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    Run(10);
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(AnimationCount(node), 1);
}

TEST_F(UIAnimationTest, RepeatStartsOverFromTheStart)
{
    auto& a = UIAnimation::PositionX(node, 0, 100, 1).SetLoopType(UIAnimation::LoopType::Repeat);
    a.Play();
    Run(1.25f);
    // The second round began at 1 s, so 0.25 s of it have passed: a quarter of the way to 100.
    EXPECT_FLOAT_EQ(X(node), 25);
    Run(2);
    EXPECT_TRUE(a.IsPlaying());
}

// Two animations of one type on a node would both write the same value, so the factory returns the
// running component and continues from the value now shown. The first goes from 1 towards 0.5 and
// stands at 0.75 after half its time; the second goes from there to 0 and is at 0.375 halfway.
TEST_F(UIAnimationTest, ToOnlyFactoryTakesOverARunningAnimationOfTheSameType)
{
    auto& first = UIAnimation::Alpha(node, 1, 0.5f, 1);
    first.Play();
    Run(0.5f);
    auto* group = node.GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.75f);
    auto& second = UIAnimation::Alpha(node, 0, 1);
    EXPECT_EQ(&second, &first);
    second.Play();
    Run(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.375f);
    Run(0.5f);
    // Finished and gone, and with it the canvas group that it added.
    EXPECT_EQ(AnimationCount(node), 0);
    EXPECT_EQ(node.GetComponent<CanvasGroup>(), nullptr);
}

// Taking over a component does not reset its style or id, so a caller that needs other settings
// must set them again.
TEST_F(UIAnimationTest, ReusedComponentKeepsItsSettings)
{
    auto& a = UIAnimation::PositionX(node, 100, 1).SetStyle(UIAnimation::Style::EaseIn).SetId("slide");
    auto& b = UIAnimation::PositionX(node, 0, 50, 1);
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(b.GetStyle(), UIAnimation::Style::EaseIn);
    EXPECT_EQ(b.Id(), "slide");
    EXPECT_FALSE(b.IsPlaying());
}

TEST_F(UIAnimationTest, EasingStyles)
{
    Node& a = scene.Root().AddChild("a");
    Node& b = scene.Root().AddChild("b");
    Node& c = scene.Root().AddChild("c");
    UIAnimation::PositionX(a, 0, 100, 1).SetStyle(UIAnimation::Style::EaseIn).Play();
    UIAnimation::PositionX(b, 0, 100, 1).SetStyle(UIAnimation::Style::EaseOut).Play();
    UIAnimation::PositionX(c, 0, 100, 1)
        .SetStyle(UIAnimation::Style::Custom)
        .SetCurve([](float t) { return t * t; })
        .Play();
    Run(0.5f);
    // Halfway in time, the three curves give 0.125, 0.875 and 0.5 * 0.5 = 0.25 of the distance.
    EXPECT_FLOAT_EQ(X(a), 12.5f);
    EXPECT_FLOAT_EQ(X(b), 87.5f);
    EXPECT_FLOAT_EQ(X(c), 25);
}

TEST_F(UIAnimationTest, AnOvershootingCurvePassesAPositionButNeverAColour)
{
    // Before the end this is 1.6 * t, so the step at 0.875 gives 1.4 and moves the position to
    // 140. At 1 it returns exactly 1, so both animations still land on their targets.
    auto overshoot = [](float t) { return t < 1 ? 1.2f * t / 0.75f : 1.0f; };
    auto& g = node.AddComponent<TestGraphic>();
    g.SetColor({0, 0, 0, 1});
    UIAnimation::Color(g, {0, 0, 0, 1}, {1, 1, 1, 1}, 1)
        .SetStyle(UIAnimation::Style::Custom)
        .SetCurve(overshoot)
        .Play();
    UIAnimation::PositionX(node, 0, 100, 1).SetStyle(UIAnimation::Style::Custom).SetCurve(overshoot).Play();
    float highestX = 0, highestRed = 0;
    for (int i = 0; i < 8; ++i) {
        Step();
        highestX = std::max(highestX, X(node));
        highestRed = std::max(highestRed, g.GetColor().r);
    }
    EXPECT_GT(highestX, 100);
    // Colour channels are held at 1 while the curve is above it; the position is not limited.
    EXPECT_EQ(highestRed, 1);
    EXPECT_EQ(X(node), 100);
    EXPECT_EQ(g.GetColor(), Color::White());
}

TEST_F(UIAnimationTest, ColorToOnlyStartsFromTheGraphicsColour)
{
    auto& g = node.AddComponent<TestGraphic>();
    g.SetColor({1, 0, 0, 1});
    UIAnimation::Color(g, {0, 0, 1, 1}, 1).Play();
    Run(0.5f);
    EXPECT_EQ(g.GetColor(), (Color{0.5f, 0, 0.5f, 1}));
}

// The canvas group is added by Play, not by the factory, and is set not to block raycasts. It goes
// when the animation finishes, so the pointer held here is stale after the run and the node is
// asked again.
TEST_F(UIAnimationTest, AlphaAddsANonBlockingCanvasGroupAndRemovesIt)
{
    auto& a = UIAnimation::Alpha(node, 0, 0.25f);
    EXPECT_EQ(node.GetComponent<CanvasGroup>(), nullptr);
    a.Play();
    auto* group = node.GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->BlocksRaycasts());
    Run(0.25f);
    EXPECT_EQ(node.GetComponent<CanvasGroup>(), nullptr);
}

// Only a group that the animation added itself is removed. One that was there before stays, with
// its raycast setting unchanged and the final alpha.
TEST_F(UIAnimationTest, AlphaKeepsACanvasGroupItDidNotAdd)
{
    auto& own = node.AddComponent<CanvasGroup>();
    UIAnimation::Alpha(node, 0, 0.25f).Play();
    Run(0.25f);
    EXPECT_EQ(node.GetComponent<CanvasGroup>(), &own);
    EXPECT_TRUE(own.BlocksRaycasts());
    EXPECT_EQ(own.Alpha(), 0);
}

TEST_F(UIAnimationTest, ColourWithoutAGraphicIsAConsoleError)
{
    // Built from the bare component, since the colour factory takes a graphic and so cannot
    // produce this case.
    auto& a = node.AddComponent<UIAnimation>().SetType(UIAnimation::Type::Color).SetDuration(1);
    a.Play();
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_TRUE(Logged("[UIAnimation] Cannot play Color animation on node"));
}

TEST_F(UIAnimationTest, StartDelay)
{
    auto& a = UIAnimation::PositionX(node, 0, 100, 0.5f).SetStartDelay(0.25f);
    a.Play();
    // Waiting does not count as playing, and the value is left alone until the delay is over.
    EXPECT_FALSE(a.IsPlaying());
    Run(0.25f);
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_EQ(X(node), 0);
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(node), 50);
    Run(0.25f);
    EXPECT_EQ(X(node), 100);
}

TEST_F(UIAnimationTest, StopCancelsAPendingDelayedStart)
{
    auto& a = UIAnimation::PositionX(node, 0, 100, 0.5f).SetStartDelay(0.5f);
    a.Play();
    Run(0.25f);
    a.Stop();
    // Long enough for the rest of the delay and the whole movement, so a start that survived Stop
    // would show in the position.
    Run(1.5f);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_EQ(X(node), 0);
    // A stopped animation has not finished, so its component remains and can be played again.
    EXPECT_EQ(AnimationCount(node), 1);
}

TEST_F(UIAnimationTest, StopKeepsTheValueAndRunsNoHandler)
{
    auto& a = UIAnimation::PositionX(node, 0, 100, 1);
    int finished = 0;
    a.OnAnimationFinished.Connect([&](Node&) { ++finished; });
    a.Play();
    Run(0.5f);
    a.Stop();
    Run(1);
    EXPECT_FLOAT_EQ(X(node), 50);
    EXPECT_EQ(finished, 0);
}

TEST_F(UIAnimationTest, ASecondPlayDuringTheDelayStartsOnce)
{
    auto& a = UIAnimation::PositionX(node, 0, 100, 0.5f).SetStartDelay(0.5f);
    int finished = 0;
    a.OnAnimationFinished.Connect([&](Node&) { ++finished; });
    a.Play();
    Run(0.25f);
    a.Play(); // the wait starts again from here
    // The first wait would end at 0.5 s and the second ends at 0.75 s. This moment, 0.625 s, lies
    // between them and tells the two apart.
    Run(0.375f);
    EXPECT_FALSE(a.IsPlaying()); // the first wait would have ended by now
    Run(0.125f);
    EXPECT_TRUE(a.IsPlaying());
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(node), 50);
    Run(0.25f);
    EXPECT_EQ(X(node), 100);
    EXPECT_EQ(finished, 1);
    // A leftover start from the first Play would finish within this time and raise the count to 2.
    Run(2);
    EXPECT_EQ(finished, 1);
}

// The delay comes before each leg: wait until 0.25 s, reach 100 at 0.5 s, wait until 0.75 s, and
// be back at 0 at 1 s.
TEST_F(UIAnimationTest, ReverseWaitsItsDelayAgainEachWay)
{
    auto& a =
        UIAnimation::PositionX(node, 0, 100, 0.25f).SetStartDelay(0.25f).SetLoopType(UIAnimation::LoopType::Reverse);
    a.Play();
    Run(0.5f);
    EXPECT_EQ(X(node), 100);
    Run(0.25f); // waiting
    EXPECT_EQ(X(node), 100);
    Run(0.25f);
    EXPECT_EQ(X(node), 0);
}

TEST_F(UIAnimationTest, ByIdAndDestroyAll)
{
    auto& a = node.AddComponent<UIAnimation>()
                  .SetType(UIAnimation::Type::PositionX)
                  .SetToValue(10)
                  .SetDuration(0.25f)
                  .SetId("in");
    auto& b = node.AddComponent<UIAnimation>()
                  .SetType(UIAnimation::Type::PositionY)
                  .SetToValue(10)
                  .SetDuration(0.25f)
                  .SetId("in");
    node.AddComponent<UIAnimation>().SetType(UIAnimation::Type::ScaleX).SetId("out");
    // An id may be shared. The result lists the matching components in the order they were added
    // and leaves out the one named "out".
    EXPECT_EQ(UIAnimation::GetAnimationsById(node, "in"), (std::vector<UIAnimation*>{&a, &b}));
    EXPECT_EQ(UIAnimation::GetAnimation(node, UIAnimation::Type::PositionY), &b);
    EXPECT_EQ(UIAnimation::GetAnimation(node, UIAnimation::Type::Alpha), nullptr);
    UIAnimation::PlayAllById(node, "in");
    EXPECT_TRUE(a.IsPlaying() && b.IsPlaying());
    UIAnimation::StopAllById(node, "in");
    EXPECT_FALSE(a.IsPlaying() || b.IsPlaying());
    UIAnimation::PlayAllById(node, "in");
    Run(0.25f);
    EXPECT_EQ(node.Rect().AnchoredPosition(), (Vec2{10, 10}));
    EXPECT_EQ(AnimationCount(node), 3); // placed ones are not destroyed by finishing
    int finished = 0;
    a.OnAnimationFinished.Connect([&](Node&) { ++finished; });
    a.Play();
    // Destroying a running animation counts as neither finishing nor stopping at its end, so its
    // handler stays silent. The references a and b are invalid from here on.
    UIAnimation::DestroyAllAnimations(node);
    EXPECT_EQ(AnimationCount(node), 0);
    Run(0.5f);
    EXPECT_EQ(finished, 0);
}

TEST_F(UIAnimationTest, PlayOnStart)
{
    node.AddComponent<UIAnimation>()
        .SetType(UIAnimation::Type::PositionX)
        .SetToValue(10)
        .SetDuration(0.25f)
        .SetPlayOnStart(true);
    Step();
    // The first step both starts the component and advances it: 0.125 of 0.25 seconds is half of
    // 10.
    EXPECT_FLOAT_EQ(X(node), 5);
}

// The duration covers both halves: half a second to fade out, the change while the alpha is 0 and
// nothing can be seen of it, and half a second to fade back to the original colour.
TEST_F(UIAnimationTest, SwapCrossFadesAndChangesAtTheMiddle)
{
    auto& g = node.AddComponent<TestGraphic>();
    g.SetColor({0.2f, 0.4f, 0.6f, 1});
    bool changed = false;
    UIAnimation::SwapGraphic(g, [&] { changed = true; }, 1);
    Run(0.25f);
    EXPECT_FALSE(changed);
    EXPECT_LT(g.GetColor().a, 0.5f); // EaseOut: mostly gone at a quarter
    Run(0.25f);
    EXPECT_TRUE(changed);
    EXPECT_EQ(g.GetColor().a, 0);
    Run(0.5f);
    EXPECT_EQ(g.GetColor(), (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(AnimationCount(node), 0);
}

// The animation outlives its target here. The step after the removal has to notice that and stop
// instead of writing to a graphic that is gone.
TEST_F(UIAnimationTest, RemovedGraphicStopsTheColourAnimation)
{
    auto& g = node.AddComponent<TestGraphic>();
    auto& a = UIAnimation::Color(g, Color::Black(), 1);
    a.Play();
    Step();
    node.RemoveComponent(g);
    Step();
    EXPECT_FALSE(a.IsPlaying());
}

// Time spent inactive does not count. The animation holds at 25 and goes on from there, so another
// quarter second gives 50.
TEST_F(UIAnimationTest, InactiveObjectDoesNotAdvance)
{
    UIAnimation::PositionX(node, 0, 100, 1).Play();
    Run(0.25f);
    node.SetActive(false);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(node), 25);
    node.SetActive(true);
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(node), 50);
}
