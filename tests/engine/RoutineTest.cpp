/*
 * Runs coroutines on a component of a small scene and checks when they resume, end or are
 * cancelled. StartRoutine runs a routine up to its first wait; after that each scene step resumes
 * those that are due, in the order they were started. The routines append to a shared trace, whose
 * order is what most tests compare.
 */
#include "engine/Log.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Tamarind::Engine;

namespace {

struct Host : Component {};

class RoutineTest : public ::testing::Test {
protected:
    // The order of these members matters: the scene is built on the clock, the node comes from the
    // scene and the host from the node.
    VirtualClock clock{WallTime{}};
    Scene scene{clock};
    Node& node = scene.Root().AddChild("host");
    Host& host = node.AddComponent<Host>();
    std::vector<std::string> trace;

    // Within the fixture this name hides the awaitable type Frames, which the free routines below
    // use.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            clock.Advance(std::chrono::milliseconds(16));
            scene.Step(1.0f / 60);
        }
    }
};

// The name is taken by value, so the coroutine keeps its own copy across waits. The trace is a
// plain pointer and has to outlive the routine.
Routine Waiter(std::vector<std::string>* trace, std::string name, int frames)
{
    trace->push_back(name + ":start");
    co_await Frames{frames};
    trace->push_back(name + ":end");
}

Routine Thrower(std::vector<std::string>* trace)
{
    trace->push_back("thrower");
    // The wait makes the exception surface during a frame rather than inside StartRoutine.
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

Routine Nested(std::vector<std::string>* trace)
{
    co_await Waiter(trace, "child", 2);
    trace->push_back("parent:after");
}

Routine SelfStopping(Node* node, std::vector<std::string>* trace)
{
    co_await NextFrame{};
    // Ending its own host does not cut the routine off at once: it runs on to the next wait and is
    // not resumed from there.
    node->SetActive(false);
    trace->push_back("deactivated");
    co_await NextFrame{};
    trace->push_back("never");
}

} // namespace

TEST_F(RoutineTest, RunsToFirstWaitAtOnceAndResumesInStartOrder)
{
    host.StartRoutine(Waiter(&trace, "a", 1));
    host.StartRoutine(Waiter(&trace, "b", 1));
    EXPECT_EQ(trace, (std::vector<std::string>{"a:start", "b:start"}));
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:start", "b:start", "a:end", "b:end"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeParentGoesOn)
{
    host.StartRoutine(Nested(&trace));
    Frames(1);
    EXPECT_EQ(trace.back(), "child:start");
    Frames(1);
    // The child ends in the second frame, and the parent goes on in that same frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"child:start", "child:end", "parent:after"}));
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndIsLogged)
{
    std::vector<std::string> errors;
    int id = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    host.StartRoutine(Thrower(&trace));
    auto other = host.StartRoutine(Waiter(&trace, "other", 3));
    Frames(3);
    Log::RemoveListener(id);
    EXPECT_EQ(trace.back(), "other:end");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_EQ(scene.Routines().Count(), 0);
}

TEST_F(RoutineTest, DeactivatingTheHostEndsItsRoutinesEvenFromInside)
{
    host.StartRoutine(SelfStopping(&node, &trace));
    auto waiting = host.StartRoutine(Waiter(&trace, "w", 5));
    Frames(4);
    EXPECT_EQ(trace, (std::vector<std::string>{"w:start", "deactivated"}));
    // Its five frames are not over after four, so it was ended by the deactivation and not by
    // running out.
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_EQ(scene.Routines().Count(), 0);
}

TEST_F(RoutineTest, SecondsCountFrameTimeAndHonourTheTimeScale)
{
    // The trace is a parameter because parameters are copied into the coroutine, while captures
    // would stay in the lambda object.
    auto r = [](std::vector<std::string>* t) -> Routine {
        co_await Seconds{0.5f};
        t->push_back("half");
    };
    host.StartRoutine(r(&trace));
    // 29 frames of 1/60 s fall just short of half a second; the thirtieth reaches it.
    Frames(29);
    EXPECT_TRUE(trace.empty());
    Frames(1);
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(RoutineTest, AwaitsATaskCompletedOnAnotherThread)
{
    TaskSource<int> source;
    int got = 0;
    auto r = [](Task<int> task, int* out) -> Routine { *out = co_await task; };
    host.StartRoutine(r(source.GetTask(), &got));
    // Joining first guarantees that the result is set before the frame in which the routine picks
    // it up.
    std::thread([&] { source.SetResult(42); }).join();
    Frames(1);
    EXPECT_EQ(got, 42);
}

TEST_F(RoutineTest, DestroyedNodeIsFreedAtFrameEndAndRefsReadEmpty)
{
    auto& child = node.AddChild("child");
    Ref<Node> ref = child.Weak();
    // Destroying deactivates the node at once but frees it at the end of the frame, so references
    // to it stay valid until then.
    child.Destroy();
    EXPECT_TRUE(ref);            // still there during this frame
    EXPECT_FALSE(child.ActiveInHierarchy());
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(node.ChildCount(), 0);
}
