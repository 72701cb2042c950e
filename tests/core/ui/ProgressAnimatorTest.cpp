/*
 * Checks how a progress bar fills, empties, appears and disappears over time. The fixture puts a
 * slider and the animator on one node, and the tests start a motion, then advance the scene by
 * Step, Run or TimeToSettle and read the slider or the node. Durations follow from distance
 * divided by speed, so the expected times can be worked out from the slider's starting value.
 * SetSlider empties the slider, which is why tests set their starting value after the fixture has
 * connected it.
 */
#include "../CoreTestSupport.h"

#include "core/ui/ProgressAnimator.h"
#include "engine/tween/Tween.h"

using namespace CoreTest;
using Tamarind::UI::ProgressAnimator;

namespace {

class ProgressAnimatorTest : public SceneFixture {
protected:
    TestSlider& slider = node.AddComponent<TestSlider>();
    ProgressAnimator& progress = node.AddComponent<ProgressAnimator>();

    ProgressAnimatorTest() { progress.SetSlider(slider); }

    // Seconds until the slider stops changing (to within a frame of 1/64 s).
    float TimeToSettle(float limit = 5)
    {
        float t = 0, last = -1;
        // 1/64 has an exact binary form, so adding it up brings no rounding error into the
        // measured time.
        const float dt = 1.0f / 64;
        // Ends with the slider's tween, or at the limit if the tween never finishes; with no tween
        // running it returns 0.
        while (t < limit && Tweens::IsTweening(&slider)) {
            Step(dt);
            t += dt;
            last = slider.value;
        }
        (void)last;
        return t;
    }
};

} // namespace

TEST_F(ProgressAnimatorTest, StartsEmpty)
{
    slider.value = 0.5f;
    progress.SetSlider(slider);
    EXPECT_EQ(slider.value, 0);
}

TEST_F(ProgressAnimatorTest, PlayAnimatesAtTheSpeed)
{
    progress.SetSpeedFactor(0.5f);
    slider.value = 0.25f;
    progress.Play(3, 4, 0, false);
    // From 0.25 to 3/4 is 0.5 of the bar, which takes 1 s at 0.5 a second. The tolerance is one
    // and a half frames.
    EXPECT_NEAR(TimeToSettle(), 1.0f, 1.5f / 64);
    EXPECT_EQ(slider.value, 0.75f);
}

TEST_F(ProgressAnimatorTest, ResetOnPlayStartsFromZero)
{
    progress.SetSpeedFactor(0.5f);
    progress.SetResetOnPlay(true);
    slider.value = 0.25f;
    progress.Play(3, 4, 0, false);
    EXPECT_EQ(slider.value, 0);
    EXPECT_NEAR(TimeToSettle(), 1.5f, 1.5f / 64);
    EXPECT_EQ(slider.value, 0.75f);
    slider.value = 0.5f;
    progress.Play(1, 1, 0, true); // no reset
    EXPECT_EQ(slider.value, 0.5f);
}

TEST_F(ProgressAnimatorTest, SpeedOverrideAndFallback)
{
    progress.Play(1, 2, 2, false);
    // The third argument overrides the speed factor: 0.5 of the bar at 2 a second takes 0.25 s.
    EXPECT_NEAR(TimeToSettle(), 0.25f, 1.5f / 64);
    slider.value = 0;
    progress.SetSpeedFactor(0);
    progress.Play(1, 2);
    // With a factor of 0 and no override the speed falls back to 1 a second, so the division by
    // speed stays finite.
    EXPECT_NEAR(TimeToSettle(), 0.5f, 1.5f / 64);
}

TEST_F(ProgressAnimatorTest, NotAboveTheValueSetsAtOnce)
{
    slider.value = 0.9f;
    progress.Play(1, 2);
    EXPECT_EQ(slider.value, 0.5f);
    EXPECT_FALSE(Tweens::IsTweening(&slider));
}

TEST_F(ProgressAnimatorTest, ATotalOfZeroGoesToZero)
{
    slider.value = 0.6f;
    progress.Play(3, 0);
    Step();
    EXPECT_EQ(slider.value, 0);
    progress.Play(0, 0);
    EXPECT_EQ(slider.value, 0);
}

TEST_F(ProgressAnimatorTest, EmptyTakesValueOverSpeed)
{
    slider.value = 0.6f;
    progress.Empty();
    EXPECT_NEAR(TimeToSettle(), 0.6f, 1.5f / 64);
    EXPECT_EQ(slider.value, 0);
    slider.value = 0.6f;
    progress.SetSpeedFactor(2);
    progress.Empty();
    EXPECT_NEAR(TimeToSettle(), 0.3f, 1.5f / 64);
}

TEST_F(ProgressAnimatorTest, ANewPlayEndsTheRunningFill)
{
    progress.SetSpeedFactor(0.5f);
    progress.Play(1, 1);
    Run(0.5f);
    progress.Play(1, 4);
    EXPECT_EQ(slider.value, 0.25f); // below the bar: at once, and the old fill is gone
    // The first fill needed 2 s in all and had run for 0.5 s, so it would reach 1 within this time
    // if it were still alive.
    Run(2);
    EXPECT_EQ(slider.value, 0.25f);
}

TEST_F(ProgressAnimatorTest, TheFillsTargetIsTheSlider)
{
    progress.Play(1, 1);
    EXPECT_TRUE(Tweens::IsTweening(&slider));
    // Exactly one tween has the slider as its target, so killing by that target ends the fill.
    EXPECT_EQ(Tweens::Kill(&slider), 1);
    progress.Play(1, 1);
    progress.ResetState();
    EXPECT_EQ(slider.value, 0);
    EXPECT_FALSE(Tweens::IsTweening(&slider));
}

TEST_F(ProgressAnimatorTest, ShownWithResetOnPlayEmptiesTheBar)
{
    progress.SetResetOnPlay(true);
    slider.value = 0.7f;
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(slider.value, 0);
}

TEST_F(ProgressAnimatorTest, AppearFadesAndPopsInAfterADelay)
{
    node.SetActive(false);
    bool done = false;
    progress.Appear([&] { done = true; });
    EXPECT_TRUE(node.ActiveSelf());
    auto* group = node.GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(node.Rect().LocalScale(), Vec3::All(1.2f));
    Run(0.625f);
    EXPECT_EQ(group->Alpha(), 0);
    // Starts above the initial scale of 1.2, so the first sample replaces it.
    float lowest = 2;
    for (int i = 0; i < 8; ++i) {
        // Small steps are needed to catch the dip, since by the end the scale is back at exactly
        // 1.
        Step(0.0625f);
        lowest = std::min(lowest, node.Rect().LocalScale().x);
    }
    EXPECT_LT(lowest, 1.0f); // OutBack dips below its end when shrinking
    Run(0.5f);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_EQ(node.Rect().LocalScale(), Vec3::One());
    EXPECT_TRUE(done);
}

TEST_F(ProgressAnimatorTest, DisappearFadesAndShrinksButStaysActive)
{
    node.SetActive(false);
    progress.Disappear();
    EXPECT_TRUE(node.ActiveSelf());
    Run(1);
    EXPECT_EQ(node.GetComponent<CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(node.Rect().LocalScale().x, 0);
    EXPECT_TRUE(node.ActiveSelf());
}
