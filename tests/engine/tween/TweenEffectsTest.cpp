// Paths, punches and shakes.
#include "TweenTestSupport.h"

#include <cmath>

using namespace TweenTest;

namespace {
using EffectsTest = TweenFixture;

float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
} // namespace

TEST_F(EffectsTest, PathGoesThroughItsPointsAndEndsOnTheLast)
{
    node.Rect().Place({0, 0}, {10, 10}, {0, 0}, {0, 0});
    Vec2 start = node.Rect().Position();
    std::vector<Vec2> points{start + Vec2{100, 100}, start + Vec2{200, 0}};
    Tweens::Path(node, points, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_LT(Distance(node.Rect().Position(), points[0]), 1.0f); // symmetric: the middle point at half time
    Run(0.5f);
    EXPECT_EQ(node.Rect().Position(), points[1]);
}

TEST_F(EffectsTest, PathMovesAtAnEvenSpeed)
{
    // Place gives the node a fixed rectangle before its position is read, since the path points
    // below are offsets from that position.
    node.Rect().Place({0, 0}, {10, 10}, {0, 0}, {0, 0});
    Vec2 start = node.Rect().Position();
    // The first leg is 10 units and the second 90. Moving evenly over all 100 puts the node at x +
    // 50 at half time; giving both legs equal time would leave it at x + 10, far outside the
    // tolerance.
    Tweens::Path(node, {start + Vec2{10, 0}, start + Vec2{100, 0}}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(node.Rect().Position().x, start.x + 50, 1.0f);
}

TEST_F(EffectsTest, PunchGoesOutAndComesBack)
{
    node.Rect().SetLocalScale(1);
    Tweens::PunchScale(node, Vec3::All(0.5f), 1, 10, 1);
    float peak = 1, dip = 1;
    for (int i = 0; i < 64; ++i) {
        // 1/64 is exact in binary, so 64 steps add up to exactly one second and the punch has
        // ended when the loop does.
        Step(1.0f / 64);
        peak = std::max(peak, ScaleOf(node));
        dip = std::min(dip, ScaleOf(node));
    }
    EXPECT_GT(peak, 1.4f);
    EXPECT_LE(peak, 1.5f);
    EXPECT_LT(dip, 0.8f); // elasticity 1: swings to the other side too
    EXPECT_EQ(node.Rect().LocalScale(), Vec3::One());
}

TEST_F(EffectsTest, PunchWithoutElasticityStaysOnItsSide)
{
    Tweens::PunchPosition(node, {40, 0}, 1, 6, 0);
    // Starting from 0 means the check below fails as soon as one frame takes X negative.
    float least = 0;
    for (int i = 0; i < 64; ++i) {
        Step(1.0f / 64);
        least = std::min(least, X());
    }
    EXPECT_GE(least, 0);
    EXPECT_EQ(X(), 0);
    Tweens::PunchRotation(node, 30, 0.5f);
    Run(0.5f);
    EXPECT_EQ(node.Rect().LocalRotationZ(), 0);
}

TEST_F(EffectsTest, ShakeStaysWithinItsStrengthAndEndsWhereItBegan)
{
    // A start away from zero tells a return to the starting point apart from a reset to the
    // origin.
    node.Rect().SetAnchoredPosition({10, 20});
    Tweens::ShakePosition(node, 1, 30, 10);
    float farthest = 0;
    for (int i = 0; i < 60; ++i) {
        Step(1.0f / 60);
        farthest = std::max(farthest, Distance(node.Rect().AnchoredPosition(), {10, 20}));
    }
    // Sixty steps of 1/60 can round to just under a second, so one more frame makes sure the shake
    // has ended before the exact comparison.
    Step(1.0f / 60);
    EXPECT_GT(farthest, 5);
    EXPECT_LE(farthest, 30.001f);
    EXPECT_EQ(node.Rect().AnchoredPosition(), (Vec2{10, 20}));
}

TEST_F(EffectsTest, ASeedRepeatsAShake)
{
    auto run = [&] {
        node.Rect().SetAnchoredPosition({0, 0});
        Tweens::SetRandomSeed(42);
        Tweens::ShakePosition(node, 0.5f);
        std::vector<Vec2> seen;
        // Eight steps of 1/16 cover the whole 0.5 s, so the first shake is over before the second
        // run puts the node back and starts another.
        for (int i = 0; i < 8; ++i) {
            Step(1.0f / 16);
            seen.push_back(node.Rect().AnchoredPosition());
        }
        return seen;
    };
    auto first = run();
    auto second = run();
    EXPECT_EQ(first, second);
    Tweens::SetRandomSeed(7);
    node.Rect().SetAnchoredPosition({0, 0});
    Tweens::ShakePosition(node, 0.5f);
    Step(1.0f / 16);
    // Two steps bring this shake to the same age as first[1], which was recorded after the second
    // step.
    Step(1.0f / 16);
    EXPECT_NE(node.Rect().AnchoredPosition(), first[1]);
}

TEST_F(EffectsTest, ShakeScaleAndRotationReturn)
{
    Tweens::ShakeScale(node, 0.5f);
    Tweens::ShakeRotation(node, 0.5f);
    Step(0.125f);
    EXPECT_NE(node.Rect().LocalRotationZ(), 0);
    Run(0.5f);
    EXPECT_EQ(node.Rect().LocalScale(), Vec3::One());
    EXPECT_EQ(node.Rect().LocalRotationZ(), 0);
}
