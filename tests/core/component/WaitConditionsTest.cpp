// The wait conditions of TamBehaviour: a task, the end of start-up, the
// cloud-ready flag and a number of frames, and their time-outs, which count
// the monotonic clock whatever the wall clock does.

#include "../CoreTestSupport.h"

#include "core/component/TamBehaviour.h"
#include "core/state/AppState.h"

#include <chrono>
#include <optional>

using namespace CoreTest;
using Tamarind::AS;
using Tamarind::TamBehaviour;

namespace {

struct Host : TamBehaviour {};

Routine WaitThen(WaitCondition condition, bool* done)
{
    co_await std::move(condition);
    *done = true;
}

Routine FramesThen(int frames, bool* done)
{
    co_await TamBehaviour::WaitForFrames(frames);
    *done = true;
}

class WaitConditionsTest : public SceneFixture {
protected:
    Host& host = node.AddComponent<Host>();
    static constexpr float Frame = 0.125f;

    ~WaitConditionsTest() override
    {
        AS::HasGameLoaded = false;
        AS::IsCloudReady = false;
    }
    // Seconds until done, stepping frames; none when not done within limit.
    std::optional<float> Until(const bool& done, float limit, const std::function<void(float)>& at = {})
    {
        for (float t = 0; t <= limit; t += Frame) {
            if (done) return t;
            if (at) at(t);
            Step(Frame);
        }
        return std::nullopt;
    }
};

} // namespace

TEST_F(WaitConditionsTest, ATaskWaitEndsWithTheTaskOrItsTimeOutWhicheverComesFirst)
{
    struct Case {
        float timeout;    // 0: none
        float completeAt; // below 0: never
        std::optional<float> ends;
    };
    const Case cases[] = {
        {1, -1, 1.125f},        // the time-out, in the first frame past it
        {1, 0.25f, 0.375f},     // the task, in the frame after it ended
        {0, 3, 3.125f},         // no time-out: as long as the task takes
        {0, -1, std::nullopt},  // ... for ever
    };
    for (const auto& c : cases) {
        Tamarind::Engine::TaskSource<int> source;
        bool done = false;
        host.StartRoutine(WaitThen(host.WaitForTask(source.GetTask(), c.timeout), &done));
        auto ends = Until(done, 5, [&](float t) {
            if (t == c.completeAt) source.SetResult(7);
        });
        EXPECT_EQ(ends, c.ends) << "time-out " << c.timeout << ", task at " << c.completeAt;
        if (!done) source.SetResult(0);
        Step(Frame);
    }
}

TEST_F(WaitConditionsTest, AWallClockJumpNeitherEndsNorStretchesATimeOut)
{
    for (auto jump : {std::chrono::hours(24), -std::chrono::hours(24)}) {
        Tamarind::Engine::TaskSource<int> source;
        bool done = false;
        host.StartRoutine(WaitThen(host.WaitForTask(source.GetTask(), 1), &done));
        auto ends = Until(done, 5, [&](float t) {
            if (t == 0.5f) clock.SetWall(clock.WallNow() + jump);
        });
        EXPECT_EQ(ends, 1.125f) << jump.count() << " h";
        source.SetResult(0);
    }
}

TEST_F(WaitConditionsTest, TheStartUpAndCloudWaitsFollowTheirFlags)
{
    bool loaded = false, loadedOrLate = false, ready = false;
    host.StartRoutine(WaitThen(host.WaitForGameLoad(0), &loaded));
    host.StartRoutine(WaitThen(host.WaitForGameLoad(1), &loadedOrLate));
    host.StartRoutine(WaitThen(host.WaitForCloudReady(), &ready));
    EXPECT_EQ(Until(loadedOrLate, 5), 1.125f) << "its time-out";
    Run(2);
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(ready) << "the cloud wait has no time-out";
    AS::HasGameLoaded = true;
    EXPECT_EQ(Until(loaded, 1), Frame);
    EXPECT_FALSE(ready);
    AS::IsCloudReady = true;
    EXPECT_EQ(Until(ready, 1), Frame);
}

TEST_F(WaitConditionsTest, AFramesWaitLastsThatManyFrames)
{
    for (int frames : {-1, 0, 1, 3}) {
        bool done = false;
        host.StartRoutine(FramesThen(frames, &done));
        EXPECT_EQ(Until(done, 1), std::max(0, frames) * Frame) << frames;
    }
}
