// The broker's information bag and its waits, on a broker of no mode.

#include "gameplay/crossword/GameBroker.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using namespace Tamarind;
using Gameplay::GameBroker;

class NoModeBroker final : public GameBroker {
public:
    void Initialize() override {}
    void SolveWord(const std::string&) override {}
    bool CheckCompleted() override { return false; }
    void CompleteTheGame(bool, bool) override {}
    void ExitTheGame() override {}
};

struct MatchLevel {
    int id = 0;
};

class GameBrokerTest : public ::testing::Test {
protected:
    // Steps frames of 1/60 s until the routine ends or the time is up;
    // answers the seconds it took, or -1.
    float SecondsUntilDone(WaitCondition wait, float limit)
    {
        bool done = false;
        auto& host = scene.Root().AddChild("host").AddComponent<NoModeBroker>();
        host.StartRoutine([](WaitCondition w, bool* flag) -> Routine {
            co_await w;
            *flag = true;
        }(std::move(wait), &done));
        for (int frame = 0; frame <= static_cast<int>(limit * 60); ++frame) {
            if (done) return frame / 60.0f;
            Step();
        }
        return done ? limit : -1;
    }
    void Step()
    {
        clock.Advance(std::chrono::microseconds(16667));
        scene.Step(1.0f / 60);
    }

    Engine::VirtualClock clock{Engine::WallTime{}};
    Engine::Scene scene{clock};
    NoModeBroker& broker = scene.Root().AddChild("broker").AddComponent<NoModeBroker>();
};

TEST_F(GameBrokerTest, AKeyReadsItsTypesDefaultUntilWrittenAndItsValueAfter)
{
    EXPECT_FALSE(broker.GetInformation<bool>(GameBroker::LevelReadyKey));
    EXPECT_EQ(broker.GetInformation<Language>(GameBroker::LevelLanguageKey), Language{});
    EXPECT_EQ(broker.GetInformation<std::shared_ptr<MatchLevel>>(GameBroker::CurrentLevelKey), nullptr);

    broker.SetInformation(GameBroker::LevelReadyKey, true);
    broker.SetInformation(GameBroker::LevelLanguageKey, Language::DE);
    broker.SetInformation(GameBroker::CurrentLevelKey, std::make_shared<MatchLevel>(MatchLevel{7}));
    EXPECT_TRUE(broker.GetInformation<bool>(GameBroker::LevelReadyKey));
    EXPECT_EQ(broker.GetInformation<Language>(GameBroker::LevelLanguageKey), Language::DE);
    EXPECT_EQ(broker.GetInformation<std::shared_ptr<MatchLevel>>(GameBroker::CurrentLevelKey)->id, 7);

    // A later write replaces the value; a reset empties the bag.
    broker.SetInformation(GameBroker::LevelLanguageKey, Language::FR);
    EXPECT_EQ(broker.GetInformation<Language>(GameBroker::LevelLanguageKey), Language::FR);
    broker.ResetInformation();
    EXPECT_FALSE(broker.GetInformation<bool>(GameBroker::LevelReadyKey));
}

TEST_F(GameBrokerTest, AWaitEndsOnAValueOrAtItsDeadlineAndNeverWithoutOneWhenItHasNone)
{
    // A bool counts whatever its value: done on the first frame the wait is tested.
    broker.SetInformation(GameBroker::LevelReadyKey, false);
    float ready = SecondsUntilDone(broker.WaitForInformation(GameBroker::LevelReadyKey, 3), 5);
    EXPECT_GE(ready, 0);
    EXPECT_LT(ready, 0.02f);

    // No value: ends at the 3 s deadline, not before.
    float waited = SecondsUntilDone(broker.WaitForInformation(GameBroker::CurrentLevelKey, 3), 5);
    EXPECT_GT(waited, 2.95f);
    EXPECT_LT(waited, 3.1f);

    // No deadline and an empty value stored under the key: still waiting.
    broker.ClearInformation(GameBroker::CurrentLevelKey);
    EXPECT_EQ(SecondsUntilDone(broker.WaitForInformation(GameBroker::CurrentLevelKey, 0), 10), -1);
}

TEST_F(GameBrokerTest, AWaitWithoutDeadlineEndsOnTheFrameAfterTheValueArrives)
{
    bool done = false;
    broker.StartRoutine([](WaitCondition w, bool* flag) -> Routine {
        co_await w;
        *flag = true;
    }(broker.WaitForInformation(GameBroker::CurrentLevelKey, 0), &done));
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_FALSE(done);
    // The match level arrives in a bag made anew, as the level manager makes it.
    broker.ResetInformation();
    broker.SetInformation(GameBroker::CurrentLevelKey, std::make_shared<MatchLevel>());
    Step();
    EXPECT_TRUE(done);
}

} // namespace
