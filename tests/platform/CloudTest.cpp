// Cloud paths, snapshots, push keys and the offline cloud.
#include "engine/Clock.h"
#include "engine/MainThread.h"
#include "platform/FaultRegistry.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/CloudPath.h"
#include "platform/cloud/DataSnapshot.h"
#include "platform/cloud/OfflineCloud.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Tamarind::Platform;
using namespace Tamarind::Engine;

TEST(CloudPathTest, PathsAreCheckedAndJoinedInNormalForm)
{
    // Slashes at either end and doubled ones are dropped, so differently written paths to one
    // place come out as the same string.
    EXPECT_EQ(JoinPath("game/abc/", "/players//0"), "game/abc/players/0");
    EXPECT_EQ(JoinPath("", ""), "");
    // One sample for each kind of refused character: dot, dollar, hash, square brackets and a
    // control character. IsValidPath answers with false where SplitPath throws.
    for (const char* bad : {"a.b", "a/$x", "a#", "x[1]", "tab\there"}) {
        EXPECT_FALSE(IsValidPath(bad)) << bad;
        EXPECT_THROW(SplitPath(bad), CloudError);
    }
    EXPECT_TRUE(IsValidPath("levelSetBlocks/EN/12"));
    EXPECT_FALSE(IsValidKey(std::string(769, 'k')));
}

// A key counts as an integer only in its plain 32-bit form. So "07", "+1" and 2147483648, which is
// one above the largest 32-bit value, sort as text. Text goes by character code, which puts "+"
// before digits, digits before "A" and "A" before "a".
TEST(CloudPathTest, KeysSortIntegersFirstThenText)
{
    std::vector<std::string> keys{"b", "10", "a", "2", "-3", "07", "+1", "2147483648", "A"};
    std::sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return KeyLess(a, b); });
    EXPECT_EQ(keys, (std::vector<std::string>{"-3", "2", "10", "+1", "07", "2147483648", "A", "a", "b"}));
}

TEST(CloudPathTest, ServerTimestampPlaceholder)
{
    EXPECT_EQ(ServerTimestamp().dump(), R"({".sv":"timestamp"})");
    EXPECT_TRUE(IsServerTimestamp(ServerTimestamp()));
    // The key alone is not enough; its value has to be "timestamp" too.
    EXPECT_FALSE(IsServerTimestamp(nlohmann::json{{".sv", "other"}}));
}

TEST(DataSnapshotTest, ReadsValuesChildrenInKeyOrderAndRawJson)
{
    // A null value means there is no such child, so "gone" is neither listed nor counted and three
    // of the four entries remain. The integer keys sort by number, which puts "2" before "10".
    DataSnapshot snap("levels",
                      nlohmann::json{{"10", "ten"}, {"2", "two"}, {"meta", {{"name", "x"}}}, {"gone", nullptr}});
    EXPECT_TRUE(snap.Exists());
    EXPECT_EQ(snap.Key(), "levels");
    std::vector<std::string> keys;
    for (auto& c : snap.Children()) keys.push_back(c.Key());
    EXPECT_EQ(keys, (std::vector<std::string>{"2", "10", "meta"}));
    EXPECT_EQ(snap.ChildrenCount(), 3u);
    EXPECT_EQ(snap.Child("meta/name").Value(), "x");
    EXPECT_EQ(snap.Child("meta/name").Key(), "name");
    EXPECT_FALSE(snap.HasChild("meta/none"));
    EXPECT_FALSE(snap.Child("gone").Exists());
    EXPECT_EQ(snap.Child("2").RawJson(), "\"two\"");

    // Array elements are reached by their index written as a key. "02" is not how index 2 is
    // written, so it finds nothing, and the null at index 1 is left out of the children.
    DataSnapshot array("list", nlohmann::json::array({"a", nullptr, "c"}));
    EXPECT_EQ(array.Child("2").Value(), "c");
    EXPECT_FALSE(array.Child("02").Exists());
    EXPECT_EQ(array.Children().size(), 2u);

    DataSnapshot absent;
    EXPECT_FALSE(absent.Exists());
    EXPECT_EQ(absent.RawJson(), "null");
    EXPECT_TRUE(absent.Children().empty());
    EXPECT_FALSE(DataSnapshot("k", nlohmann::json()).Exists());
}

TEST(PushKeyTest, KeysSortInTheOrderTheyWereMade)
{
    PushKeyGenerator keys;
    WallTime t{std::chrono::milliseconds(1700000000000)};
    std::vector<std::string> made;
    // i / 50 moves the time on by one millisecond after every 50 keys, so the keys must keep
    // rising within a millisecond as well as between two of them.
    for (int i = 0; i < 200; ++i) made.push_back(keys.Next(t + std::chrono::milliseconds(i / 50)));
    made.push_back(keys.Next(t)); // a clock set back still sorts after
    for (auto& k : made) {
        EXPECT_EQ(k.size(), 20u);
        EXPECT_TRUE(IsValidKey(k));
    }
    EXPECT_TRUE(std::is_sorted(made.begin(), made.end()));
    // is_sorted accepts equal neighbours, so duplicates need a check of their own. In a sorted
    // list equal keys stand side by side, and adjacent_find would find them.
    EXPECT_EQ(std::adjacent_find(made.begin(), made.end()), made.end());
}

// Gives each test the offline database, sign-in and files, all sharing one fault registry. The
// clock and the registry are declared first because the services are built from them, and members
// are destroyed in reverse order.
class OfflineCloudTest : public ::testing::Test {
protected:
    VirtualClock clock{WallTime{std::chrono::seconds(1700000000)}};
    FaultRegistry faults;
    OfflineDatabase database{clock, &faults};
    OfflineAuth auth{&faults};
    OfflineFiles files{&faults};

    void SetUp() override
    {
        MainThread::Bind();
        // Runs whatever an earlier test left in the queue, so that the callbacks counted in a test
        // are its own.
        MainThread::RunPending();
    }

    // Passes only if the task has already failed with a CloudError whose code is Unavailable and
    // whose text holds the offline message. The return in the catch skips the failure at the end,
    // which is reached when Result does not throw. ASSERT_TRUE leaves just this helper, so the
    // calling test goes on.
    template <class T>
    static void ExpectUnavailable(const Task<T>& task)
    {
        ASSERT_TRUE(task.IsFaulted());
        try {
            task.Result();
        } catch (const CloudError& e) {
            EXPECT_EQ(e.Code(), CloudErrorCode::Unavailable);
            EXPECT_NE(std::string(e.what()).find(OfflineMessage), std::string::npos);
            return;
        }
        ADD_FAILURE() << "not a CloudError";
    }
};

TEST_F(OfflineCloudTest, EveryCallFailsAtOnce)
{
    auto ref = database.Reference("config/global");
    ExpectUnavailable(ref.GetValue());
    ExpectUnavailable(ref.SetValue({{"a", 1}}));
    ExpectUnavailable(ref.SetRawJsonValue("{}"));
    ExpectUnavailable(ref.RemoveValue());
    ExpectUnavailable(auth.SignInAnonymously());
    ExpectUnavailable(auth.SignInWithCredential({AuthProvider::Google, "token", {}, {}}));
    ExpectUnavailable(auth.DeleteUser());
    ExpectUnavailable(files.Download("pictures/a.jpg", 1 << 20));
    EXPECT_EQ(auth.CurrentUserId(), "");

    // Making a push key needs no answer from the cloud: the new reference has its parent's path
    // and a full key of 20 characters.
    auto pushed = ref.Push();
    EXPECT_EQ(pushed.Parent().Path(), "config/global");
    EXPECT_EQ(pushed.Key().size(), 20u);
}

TEST_F(OfflineCloudTest, InvalidPathsAreTheCallersError)
{
    // The path is checked before the offline answer is given, hence InvalidArgument and not
    // Unavailable. Get reports it through the task, while Reference throws at the call.
    auto task = database.Get("bad.path");
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.Result();
    } catch (const CloudError& e) {
        EXPECT_EQ(e.Code(), CloudErrorCode::InvalidArgument);
    }
    EXPECT_THROW(database.Reference("a/b#"), CloudError);
}

TEST_F(OfflineCloudTest, HangModeNeverAnswers)
{
    faults.Set(FaultService::Cloud, FaultMode::Hang);
    // Database and files are separate services in the registry, so each has to be set to hang.
    faults.Set(FaultService::Files, FaultMode::Hang);
    EXPECT_FALSE(database.Get("config").IsDone());
    EXPECT_FALSE(files.Download("a", 10).IsDone());
    ExpectUnavailable(auth.SignInAnonymously()); // signin is not hanging
}

TEST_F(OfflineCloudTest, ListenersGetOneErrorOnTheMainThreadUnlessRemoved)
{
    std::vector<std::string> errors;
    database.Root().Child("game/1").OnValueChanged([&](const DatabaseEvent& e) { errors.push_back(e.Error); });
    // Removed before the queue runs, so its error is never delivered and just the one for game/1
    // arrives.
    auto removed = database.ListenChildAdded("game", [&](const DatabaseEvent& e) { errors.push_back(e.Error); });
    database.RemoveListener(removed);
    EXPECT_TRUE(errors.empty()); // nothing before the main thread runs its queue
    MainThread::RunPending();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("game/1"), std::string::npos);
    // A second run brings nothing more: a listener is told once, not on each run.
    MainThread::RunPending();
    EXPECT_EQ(errors.size(), 1u);
}
