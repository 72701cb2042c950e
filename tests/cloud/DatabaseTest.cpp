// The tree as the game uses it: reads, writes, raw JSON, removal, push keys,
// the server-timestamp placeholder and both kinds of listener.

#include "CloudHarness.h"

#include "platform/cloud/CloudPath.h"

namespace Tamarind::Cloud::Testing {
namespace {

using nlohmann::json;
using Platform::DatabaseEvent;

// Runs the game's own client against a service that starts fresh for each test, once per
// transport. Calls return tasks, which the tests finish by pumping the main thread; listener
// events arrive through that same queue and are collected by a Recorder. Nearly all paths lie
// under "t", which the test rules open to any signed-in player, while "config" is written through
// the service itself. Where a test expects silence, it pumps for a fixed time and then checks the
// exact event count.
class DatabaseTest : public CloudTest {};
TAMARIND_BOTH_TRANSPORTS(DatabaseTest);

// Collects a listener's events as they arrive on the main thread.
struct Recorder {
    std::vector<DatabaseEvent> events;
    // The returned callback holds a pointer to this recorder, so the recorder must stay at its
    // address for as long as events can be delivered.
    Platform::DatabaseListener Listener()
    {
        return [this](const DatabaseEvent& e) { events.push_back(e); };
    }
    // Returns once at least count events are in, counted from the recorder's start rather than
    // from this call. Extra events pass unnoticed, so an exact number needs its own check.
    bool Wait(std::size_t count)
    {
        return PumpUntil([&] { return events.size() >= count; });
    }
};

TEST_P(DatabaseTest, WritesReadBackWholeAndInParts)
{
    auto player = Player();
    auto& db = *player.Database;
    json level = {{"name", "Lima"}, {"words", {"sol", "mar"}}, {"size", {{"w", 5}, {"h", 7}}}, {"done", false}};
    Wait(db.Set("t/levels/3", level));
    EXPECT_EQ(Result(db.Get("t/levels/3")).Value(), level);
    EXPECT_EQ(Result(db.Get("t/levels/3/size/h")).Value(), 7);
    // Array elements are addressed by index like any child key: words/1 is the second of "sol",
    // "mar".
    EXPECT_EQ(Result(db.Get("t/levels/3/words/1")).Value(), "mar");
    EXPECT_FALSE(Result(db.Get("t/levels/4")).Exists());

    // A write below a leaf turns it into a parent; a write above replaces all.
    Wait(db.Set("t/levels/3/name/short", "L"));
    EXPECT_EQ(Result(db.Get("t/levels/3/name")).Value(), json({{"short", "L"}}));
    Wait(db.Set("t/levels", {{"9", 1}}));
    EXPECT_EQ(Result(db.Get("t/levels")).Value(), json({{"9", 1}}));

    // The null member "c" is not stored, so the text read back lacks it, while the array keeps its
    // order and its 2.5.
    Wait(db.SetRawJson("t/raw", R"({"a":[1,2.5,"x"],"b":{"c":null,"d":true}})"));
    EXPECT_EQ(Result(db.Get("t/raw")).RawJson(), R"({"a":[1,2.5,"x"],"b":{"d":true}})");
    EXPECT_EQ(ErrorOf(db.SetRawJson("t/raw", R"({"a":)")), Platform::CloudErrorCode::InvalidArgument);
    EXPECT_EQ(Result(db.Get("t/raw/a/2")).Value(), "x") << "a malformed write changes nothing";

    Wait(db.Remove("t/raw/a"));
    EXPECT_EQ(Result(db.Get("t/raw")).Value(), json({{"b", {{"d", true}}}}));
    // Writing null removes the node. "d" was the last child of "b", and "b" the last of "raw", so
    // both parents vanish with it.
    Wait(db.Set("t/raw/b/d", nullptr));
    EXPECT_FALSE(Result(db.Get("t/raw")).Exists()) << "a node without children is gone";
}

TEST_P(DatabaseTest, PushKeysAndTimestampsComeFromCreationTime)
{
    auto player = Player();
    auto& db = *player.Database;
    std::vector<std::string> keys;
    for (int i = 0; i < 200; ++i) keys.push_back(db.NewPushKey());
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // is_sorted accepts equal neighbours, so only the set's size proves that all 200 keys differ,
    // even those made within the same millisecond.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
    for (auto& key : keys) EXPECT_TRUE(Platform::IsValidKey(key));

    // The times before and after the write bracket the stamp. This works because the service's
    // time offset stays 0 here, so both sides read the same system time.
    auto before =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    Wait(db.Set("t/ping", {{"at", Platform::ServerTimestamp()}, {"deep", {{"also", Platform::ServerTimestamp()}}}}));
    auto after =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    auto ping = Result(db.Get("t/ping")).Value();
    ASSERT_TRUE(ping["at"].is_number_integer()) << ping.dump();
    EXPECT_GE(ping["at"].get<std::int64_t>(), before);
    EXPECT_LE(ping["at"].get<std::int64_t>(), after);
    EXPECT_EQ(ping["deep"]["also"], ping["at"]) << "one request, one time";
    // A ".sv" object asking for anything unknown is refused rather than stored as ordinary data.
    EXPECT_EQ(ErrorOf(db.Set("t/ping", {{".sv", "later"}})), Platform::CloudErrorCode::InvalidArgument);
}

TEST_P(DatabaseTest, ValueListenerGetsPresentStateThenEveryChangeInOrder)
{
    auto player = Player();
    auto& db = *player.Database;
    Wait(db.Set("t/score", {{"points", 1}}));
    Recorder node, parent;
    db.ListenValue("t/score", node.Listener());
    // The first event carries the state at the time of listening. Waiting for it before writing
    // keeps that state from already including the next change.
    ASSERT_TRUE(node.Wait(1));
    EXPECT_EQ(node.events[0].Snapshot.Key(), "score");
    EXPECT_EQ(node.events[0].Snapshot.Value(), json({{"points", 1}}));

    db.ListenValue("t/score/points", parent.Listener()); // a listener below the written node
    ASSERT_TRUE(parent.Wait(1));
    Wait(db.Set("t/score/points", 2));
    Wait(db.Set("t/score/bonus", 5));
    Wait(db.Set("t/other", 1)); // a sibling: nobody hears it
    Wait(db.Remove("t/score"));
    // The node hears its first state, points = 2, the bonus and the removal: 4 events. The
    // listener on "points" misses the bonus and hears 3.
    ASSERT_TRUE(node.Wait(4));
    ASSERT_TRUE(parent.Wait(3));
    std::vector<json> seen;
    for (auto& e : node.events) seen.push_back(e.Snapshot.Value());
    EXPECT_EQ(seen, (std::vector<json>{{{"points", 1}}, {{"points", 2}}, {{"points", 2}, {"bonus", 5}}, nullptr}));
    EXPECT_EQ(node.events.size(), 4u);
    EXPECT_EQ(parent.events.size(), 3u) << "the write beside it is not heard";
    EXPECT_EQ(parent.events[1].Snapshot.Value(), 2);
    EXPECT_FALSE(parent.events.back().Snapshot.Exists());

    // Removed before the main thread is pumped again, so not even its first event may arrive. The
    // recorder goes from 4 events to 5 through the earlier listener alone; a leak from this one
    // would make it 6 or more.
    auto id = db.ListenValue("t/score", node.Listener());
    db.RemoveListener(id);
    Wait(db.Set("t/score", 9));
    // The condition is never true, so this pumps for the full 0.2 seconds and gives unwanted
    // events time to show up.
    PumpUntil([] { return false; }, 0.2);
    EXPECT_EQ(node.events.size(), 5u) << "the first listener hears the write; the removed one hears nothing";
}

TEST_P(DatabaseTest, ChildAddedListsChildrenInKeyOrderThenNewOnes)
{
    auto player = Player();
    auto& db = *player.Database;
    Wait(db.Set("t/list", {{"b", 1}, {"10", 2}, {"a", 3}, {"2", 4}}));
    Recorder added;
    db.ListenChildAdded("t/list", added.Listener());
    ASSERT_TRUE(added.Wait(4));
    std::vector<std::string> keys;
    for (auto& e : added.events) keys.push_back(e.Snapshot.Key());
    // Number-like keys come first, in numeric order, so "2" precedes "10", which plain string
    // order would reverse; the other keys follow alphabetically.
    EXPECT_EQ(keys, (std::vector<std::string>{"2", "10", "a", "b"}));

    Wait(db.Set("t/list/a", 30));       // a change, not a new child
    Wait(db.Set("t/list/c/deep", "x")); // new
    Wait(db.Remove("t/list/b"));
    Wait(db.Set("t/list/b", 5)); // gone and back: new again
    // Four children at the start plus "c" and the returned "b" make 6; the change to "a" and the
    // removal add none.
    ASSERT_TRUE(added.Wait(6));
    PumpUntil([] { return false; }, 0.2);
    ASSERT_EQ(added.events.size(), 6u);
    EXPECT_EQ(added.events[4].Snapshot.Key(), "c");
    EXPECT_EQ(added.events[4].Snapshot.Value(), json({{"deep", "x"}}));
    EXPECT_EQ(added.events[5].Snapshot.Value(), 5);
}

TEST_P(DatabaseTest, TwoClientsSeeTheSameChangesInTheSameOrder)
{
    auto alice = Player(), bob = Player();
    Recorder value, aliceChildren, bobChildren;
    bob.Database->ListenValue("t/board", value.Listener());
    alice.Database->ListenChildAdded("t/pushes", aliceChildren.Listener());
    bob.Database->ListenChildAdded("t/pushes", bobChildren.Listener());
    // A node that does not exist still yields a first event, so Alice's write is the event at
    // index 1.
    ASSERT_TRUE(value.Wait(1));
    Wait(alice.Database->Set("t/board", "from alice"));
    ASSERT_TRUE(value.Wait(2));
    EXPECT_EQ(value.events[1].Snapshot.Value(), "from alice");

    std::vector<Engine::Task<void>> writes;
    for (int i = 0; i < 50; ++i) {
        for (auto* client : {&alice, &bob}) {
            auto& db = *client->Database;
            // The writes are not awaited one by one, so those of the two clients are in flight
            // together and can interleave.
            writes.push_back(db.Set("t/pushes/" + db.NewPushKey(), i));
        }
    }
    for (auto& w : writes) EXPECT_TRUE(Wait(w).IsCompleted());
    ASSERT_TRUE(aliceChildren.Wait(100));
    ASSERT_TRUE(bobChildren.Wait(100));
    std::vector<std::string> aliceKeys, bobKeys;
    for (auto& e : aliceChildren.events) aliceKeys.push_back(e.Snapshot.Key());
    for (auto& e : bobChildren.events) bobKeys.push_back(e.Snapshot.Key());
    // The two recorders are compared with each other, not with sorted keys, since keys made by
    // separate clients need not arrive in key order. The set size below then rules out duplicates:
    // 50 rounds of 2 clients give 100.
    EXPECT_EQ(aliceKeys, bobKeys);
    EXPECT_EQ(std::set<std::string>(aliceKeys.begin(), aliceKeys.end()).size(), 100u);
}

TEST_P(DatabaseTest, OperatorWritesReachListeners)
{
    auto player = Player();
    Recorder config;
    player.Database->ListenValue("config/global", config.Listener());
    ASSERT_TRUE(config.Wait(1));
    EXPECT_FALSE(config.events[0].Snapshot.Exists());
    // The rules give players read access to "config" and no write access, so the value is set on
    // the service directly and must still reach the client's listener.
    cloud->Service().OperatorSet("config/global", {{"HighFrameRate", 1}});
    ASSERT_TRUE(config.Wait(2));
    EXPECT_EQ(config.events[1].Snapshot.Child("HighFrameRate").Value(), 1);
    EXPECT_EQ(cloud->Service().OperatorGet("config"), json({{"global", {{"HighFrameRate", 1}}}}));
}

} // namespace
} // namespace Tamarind::Cloud::Testing
