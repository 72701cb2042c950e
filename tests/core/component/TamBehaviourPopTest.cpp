// TamBehaviour's pop-in and pop-out, which run on the tween library.
#include "../CoreTestSupport.h"

#include "core/component/TamBehaviour.h"

using namespace CoreTest;

namespace {

struct Popup : Tamarind::TamBehaviour {};

using TamBehaviourPopTest = SceneFixture;

} // namespace

TEST_F(TamBehaviourPopTest, AppearCallsBackAfterPointSixSecondsAtScaleOne)
{
    auto& popup = node.AddComponent<Popup>();
    // The pops scale the child with this name, so it has to exist before Appear is called.
    Node& content = node.AddChild("Content");
    int calls = 0;
    popup.Appear([&] { ++calls; });
    EXPECT_EQ(content.Rect().LocalScale().x, 0.5f);
    // The scale grows from 0.5 past its goal to 1.1 at 0.4 s, then settles at 1 by 0.6 s.
    Run(0.4f, 0.05f);
    EXPECT_NEAR(content.Rect().LocalScale().x, 1.1f, 1e-5);
    Run(0.15f, 0.05f);
    EXPECT_EQ(calls, 0);
    // This frame brings the total from 0.55 s to 0.6 s, where the callback is due.
    Run(0.05f, 0.05f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(content.Rect().LocalScale(), Vec3::One());
}

TEST_F(TamBehaviourPopTest, WithoutContentNothingHappens)
{
    auto& popup = node.AddComponent<Popup>();
    int calls = 0;
    popup.Appear([&] { ++calls; });
    popup.Disappear([&] { ++calls; });
    Run(1);
    // Neither callback comes, so a caller cannot count on one when the child is absent.
    EXPECT_EQ(calls, 0);
}

TEST_F(TamBehaviourPopTest, DisappearCallsBackAndLeavesHalfScale)
{
    auto& popup = node.AddComponent<Popup>();
    Node& content = node.AddChild("Content");
    int calls = 0;
    popup.Disappear([&] { ++calls; });
    Run(0.15f, 0.05f);
    EXPECT_EQ(calls, 0);
    Run(0.05f, 0.05f);
    EXPECT_EQ(calls, 1);
    // The scale is not put back to 1 after the pop-out.
    EXPECT_EQ(content.Rect().LocalScale().x, 0.5f);
}
