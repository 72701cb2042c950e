// A hosted service killed (SIGKILL) in the middle of a burst of writes: every
// write it answered as done is there after the restart, and the store opens
// cleanly. Runs the real tamarind-cloud program.

#include "CloudHarness.h"

#include "cloud/store/SqliteStore.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace Tamarind::Cloud::Testing {
namespace {

using nlohmann::json;

// Starts the server process, sends it numbered writes without waiting for each one, and kills it
// once enough have been answered. The indices of the completed tasks are then checked against the
// store, opened directly from disk. The store folder passes from the first process to that reader
// and then to a second server process, one at a time.
constexpr int BurstWrites = 3000;
constexpr int KillAfterAnswers = 400;

TEST(CrashTest, WritesAnsweredBeforeAKillSurviveIt)
{
    Engine::MainThread::Bind();
    auto store = TempFolder("store");
    auto [pid, port] = ServeProcess(store);
    ASSERT_NE(port, 0);
    std::set<int> answered;
    {
        CloudSettings settings;
        Engine::SystemClock clock;
        settings.Clock = &clock;
        settings.CallTimeout = std::chrono::seconds(5);
        auto client = OpenHostedCloud(settings, "ws://127.0.0.1:" + std::to_string(port));
        // A player writes its own records, which the game's rules allow.
        auto user = Result(client.Auth->SignInAnonymously());
        // With persistence on, a write made while the connection is down stays queued for a
        // reconnection. Off, it fails, so the writes cut off by the kill can end.
        client.Database->SetPersistenceEnabled(false);
        std::vector<Engine::Task<void>> writes;
        bool killed = false;
        for (int i = 0; i < BurstWrites; ++i) {
            writes.push_back(client.Database->Set(fmt::format("remoteProgress/{}/w{}", user.UserId, i),
                                                  {{"i", i}, {"pad", std::string(200, 'p')}}));
            Engine::MainThread::RunPending();
            // The count scans all tasks so far, so it runs once per 50 writes. The earliest
            // possible kill is at i = 400, with 401 writes sent.
            if (!killed && i % 50 == 0) {
                int done = 0;
                for (auto& w : writes) done += w.IsCompleted();
                if (done >= KillAfterAnswers) {
                    kill(pid, SIGKILL);
                    killed = true;
                }
            }
        }
        // The loop can send everything before 400 answers are back; the kill then happens here.
        if (!killed) {
            PumpUntil([&] {
                int d = 0;
                for (auto& w : writes) d += w.IsCompleted();
                return d >= KillAfterAnswers;
            });
            kill(pid, SIGKILL);
        }
        for (std::size_t i = 0; i < writes.size(); ++i) {
            Wait(writes[i], 20);
            if (writes[i].IsCompleted()) answered.insert(static_cast<int>(i));
        }
        int status = 0;
        // Reaps the killed process, so it is gone before the store is opened below.
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_GE(answered.size(), static_cast<std::size_t>(KillAfterAnswers / 2));
        EXPECT_LT(answered.size(), static_cast<std::size_t>(BurstWrites)) << "the kill came mid-burst";

        SqliteStore reopened(store);
        EXPECT_EQ(reopened.IntegrityCheck(), "ok");
        auto written = reopened.Read({"remoteProgress", user.UserId});
        // Checked in this direction only: a write may be stored without its answer having got
        // back.
        for (int i : answered)
            EXPECT_EQ(written[fmt::format("w{}", i)]["i"], i) << "write " << i << " was answered but lost";
    }
    // And the program serves the store again.
    auto [again, againPort] = ServeProcess(store);
    EXPECT_NE(againPort, 0);
    kill(again, SIGTERM);
    int status = 0;
    waitpid(again, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
} // namespace Tamarind::Cloud::Testing
