// A write that has returned survives the process being killed at any moment,
// the writes of one set are kept all or none, and the store left behind opens
// cleanly.

#include "platform/Preferences.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace Tamarind::Platform;
namespace fs = std::filesystem;

namespace {

constexpr int Trials = 5;
constexpr int MaxWritesPerChild = 3000; // the child stops by itself if never killed

// Writes a new key and overwrites a shared one per step, then reports the
// step on the pipe: a report means both writes have returned.
[[noreturn]] void Writer(const std::string& dir, int reportFd)
{
    try {
        auto store = OpenPreferences(dir);
        for (std::int32_t i = 0; i < MaxWritesPerChild; ++i) {
            store->SetInt("k" + std::to_string(i), i);
            store->SetString("last", std::to_string(i));
            if (write(reportFd, &i, sizeof i) != sizeof i) _exit(3);
        }
        _exit(0);
    } catch (...) {
        _exit(2);
    }
}

TEST(PreferencesDurability, EveryAcknowledgedWriteSurvivesAKill)
{
    std::mt19937 random(std::random_device{}());
    for (int trial = 0; trial < Trials; ++trial) {
        auto dir = fs::temp_directory_path() /
                   ("tamarind-durability-" + std::to_string(getpid()) + "-" + std::to_string(trial));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Every trial but the first continues an existing store.
        if (trial % 2) OpenPreferences(dir.string())->SetInt("before", 1);

        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            Writer(dir.string(), fds[1]);
        }
        close(fds[1]);

        int killAfter = std::uniform_int_distribution(1, 250)(random);
        std::int32_t acked = -1, step;
        while (acked + 1 < killAfter && read(fds[0], &step, sizeof step) == sizeof step) acked = step;
        usleep(std::uniform_int_distribution(0, 3000)(random));
        kill(child, SIGKILL);
        // Reports already in the pipe were acknowledged before the kill.
        while (read(fds[0], &step, sizeof step) == sizeof step) acked = step;
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "writer failed with status " << status;
        ASSERT_GE(acked, 0) << "the writer acknowledged nothing";

        std::unique_ptr<Preferences> store;
        ASSERT_NO_THROW(store = OpenPreferences(dir.string())) << "trial " << trial;
        for (std::int32_t i = 0; i <= acked; ++i)
            ASSERT_EQ(store->GetInt("k" + std::to_string(i), -1), i)
                << "lost acknowledged write " << i << " of " << acked << " in trial " << trial;
        EXPECT_GE(std::stoi(store->GetString("last", "-1")), acked);
        if (trial % 2) EXPECT_EQ(store->GetInt("before"), 1);
        store.reset();
        fs::remove_all(dir);
    }
}

constexpr int KeysPerSet = 40;

// Each step writes one set of KeysPerSet keys together, each key holding the
// step, so that a kill mostly lands inside a set.
[[noreturn]] void SetWriter(const std::string& dir)
{
    try {
        auto store = OpenPreferences(dir);
        for (std::int32_t i = 0; i < MaxWritesPerChild; ++i)
            store->WriteTogether([&] {
                for (int k = 0; k < KeysPerSet; ++k) store->SetInt("set" + std::to_string(k), i);
            });
        _exit(0);
    } catch (...) {
        _exit(2);
    }
}

TEST(PreferencesDurability, AKillKeepsEachSetOfWritesWholeOrNotAtAll)
{
    std::mt19937 random(std::random_device{}());
    for (int trial = 0; trial < Trials; ++trial) {
        auto dir =
            fs::temp_directory_path() / ("tamarind-sets-" + std::to_string(getpid()) + "-" + std::to_string(trial));
        fs::remove_all(dir);
        fs::create_directories(dir);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SetWriter(dir.string());
        usleep(std::uniform_int_distribution(20000, 120000)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before the kill, status " << status;

        auto store = OpenPreferences(dir.string());
        auto first = store->GetInt("set0", -1);
        for (int k = 1; k < KeysPerSet; ++k)
            ASSERT_EQ(store->GetInt("set" + std::to_string(k), -1), first) << "key " << k << " in trial " << trial;
        store.reset();
        fs::remove_all(dir);
    }
}

} // namespace
