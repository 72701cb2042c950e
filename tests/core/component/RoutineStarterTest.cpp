/*
 * Checks that a routine started through RoutineStarter runs on its own node under the scene root,
 * and that this node goes away whether the routine returns or throws.
 */
#include "../CoreTestSupport.h"

#include "core/component/RoutineStarter.h"

using namespace CoreTest;
using Tamarind::RoutineStarter;

namespace {

using RoutineStarterTest = SceneFixture;

Routine TwoFrames(int* done)
{
    co_await Frames{2};
    *done = 1;
}

// Suspends once before throwing, so the exception comes up during Step and not inside the Start
// call.
Routine Failing()
{
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

} // namespace

TEST_F(RoutineStarterTest, RunsOnAThrowAwayNodeThatGoesAfterwards)
{
    int done = 0;
    // Compared again at the end to show that the extra node was removed.
    int before = scene.Root().ChildCount();
    auto handle = RoutineStarter::Start(TwoFrames(&done));
    ASSERT_NE(scene.FindNode("routine"), nullptr);
    EXPECT_NE(scene.FindNode("routine")->GetComponent<RoutineStarter>(), nullptr);
    EXPECT_TRUE(handle.IsRunning());
    Step();
    Step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(scene.Root().ChildCount(), before);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineStarterTest, AFailingRoutineIsLoggedAndItsNodeStillGoes)
{
    int before = scene.Root().ChildCount();
    RoutineStarter::Start(Failing());
    Step();
    EXPECT_EQ(scene.Root().ChildCount(), before);
    EXPECT_TRUE(Logged("Routine ended by an exception: boom"));
}
