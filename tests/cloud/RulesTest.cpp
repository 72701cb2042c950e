// The path rules as players meet them: own records only, published nodes
// read-only, everything else refused with the database's own text, and
// create-only nodes.

#include "CloudHarness.h"

namespace Tamarind::Cloud::Testing {
namespace {

using nlohmann::json;
using Platform::CloudErrorCode;

// Word for word: the game and its players know this text.
constexpr const char* Refusal = "This client does not have permission to perform this operation.";

// Runs under the rules CloudTest sets up by itself; the tests that need PathRules::Default() use
// GameRulesTest further down, which replaces SetUp.
class RulesTest : public CloudTest {};
TAMARIND_BOTH_TRANSPORTS(RulesTest);

// A task that has not faulted gives "(done)", so a write that wrongly went through shows up as
// readable text beside Refusal. The same holds for a task still pending, so callers wait for it
// first, with Wait or ErrorOf.
std::string ErrorText(const Engine::Task<void>& task) { return task.IsFaulted() ? task.ErrorMessage() : "(done)"; }

TEST_P(RulesTest, PlayersReachTheirOwnRecordsAndPublishedNodesOnly)
{
    std::string me, other;
    auto player = Player(&me);
    auto someone = Player(&other);
    cloud->Service().OperatorSet("config/global", {{"HighFrameRate", 1}});
    auto& db = *player.Database;

    // What a signed-in player must get at a path: true means the task completes, false that it
    // does not.
    struct Case {
        std::string path;
        bool read, write;
    };
    // A grant on a child does not reach its parent: the player's own record under remoteProgress
    // is open, yet remoteProgress itself is refused, since reading it would show everyone's. The
    // last path, empty, is the root.
    std::vector<Case> cases = {
        {"remoteProgress/" + me, true, true},
        {"pings/" + me + "/at", true, true},
        {"recordedUserId/" + me, true, true},
        {"remoteProgress/" + other, false, false},
        {"remoteProgress", false, false},
        {"config/global", true, false},
        {"levelSetBlocks/EN/1", true, false},
        {"somewhere/else", false, false},
        {"", false, false},
    };
    // The read goes first, so it meets the node before this loop writes to it. Only completion is
    // judged, not the value, so a path where this test has put nothing still counts as readable.
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto read = db.Get(c.path);
        Wait(read);
        EXPECT_EQ(read.IsCompleted(), c.read) << read.ErrorMessage();
        auto write = db.Set(c.path, 7);
        Wait(write);
        EXPECT_EQ(write.IsCompleted(), c.write);
        if (!c.write) {
            EXPECT_EQ(ErrorOf(write), CloudErrorCode::PermissionDenied);
            EXPECT_EQ(ErrorText(write), Refusal);
        }
    }
    // Had the 7 written to config/global been stored, it would have replaced the whole node and
    // HighFrameRate below it would be gone.
    EXPECT_EQ(cloud->Service().OperatorGet("config/global/HighFrameRate"), 1) << "a refused write changes nothing";

    // A listener on a refused node ends with the refusal.
    std::string error;
    // A refused listener has no task to inspect here: the refusal comes as an event with Error
    // set, so the test pumps until one arrives.
    db.ListenValue("remoteProgress/" + other, [&](const Platform::DatabaseEvent& e) { error = e.Error; });
    ASSERT_TRUE(PumpUntil([&] { return !error.empty(); }));
    EXPECT_EQ(error, Refusal);

    // Nobody signed in: not even one's "own" records.
    auto stranger = cloud->Connect();
    // The path holds the first player's id, but this connection never signed in, so no user
    // matches it. Reading config needs no account.
    EXPECT_EQ(ErrorOf(stranger.Database->Set("pings/" + me, 1)), CloudErrorCode::PermissionDenied);
    EXPECT_TRUE(Wait(stranger.Database->Get("config")).IsCompleted());
}

// The guest fills Opponent once. After that even the host, who made the game, can neither set nor
// remove it, and a write to the parent counts as a write to Opponent too.
TEST_P(RulesTest, CreateOnlyNodeTakesOneWriteAndIsNotReplacedFromAbove)
{
    auto host = Player(), guest = Player();
    Wait(host.Database->Set("game/g1", {{"Host", "h"}}));
    EXPECT_TRUE(Wait(guest.Database->Set("game/g1/Opponent", {{"name", "guest"}})).IsCompleted());
    auto second = Wait(host.Database->Set("game/g1/Opponent", {{"name", "thief"}}));
    EXPECT_EQ(ErrorText(second), Refusal);
    EXPECT_EQ(ErrorOf(host.Database->Remove("game/g1/Opponent")), CloudErrorCode::PermissionDenied);
    EXPECT_EQ(ErrorOf(host.Database->Set("game/g1", {{"Host", "h"}, {"Opponent", {{"name", "thief"}}}})),
              CloudErrorCode::PermissionDenied);
    // Rewriting the game with the Opponent as it is, is no replacement.
    EXPECT_TRUE(Wait(host.Database->Set("game/g1", {{"Host", "h2"}, {"Opponent", {{"name", "guest"}}}})).IsCompleted());
    // Only Host moved, from "h" to "h2"; Opponent came through the parent write with an equal
    // value, which is why that write was allowed.
    EXPECT_EQ(cloud->Service().OperatorGet("game/g1"), json({{"Host", "h2"}, {"Opponent", {{"name", "guest"}}}}));
}

// Seat 0 is first written by its path, then attacked through arrays: element 0 of ["thief"] is the
// same node as t/seats/0, so it must be protected under either spelling.
TEST_P(RulesTest, CreateOnlyNodesUnderAnArrayAreNotReplacedByAnyWriteAbove)
{
    auto ana = Player(), thief = Player();
    ASSERT_TRUE(Wait(ana.Database->Set("t/seats/0", "ana")).IsCompleted());
    auto& db = *thief.Database;
    EXPECT_EQ(ErrorOf(db.Set("t/seats", json::array({"thief"}))), CloudErrorCode::PermissionDenied);
    EXPECT_EQ(ErrorOf(db.SetRawJson("t/seats", R"(["thief"])")), CloudErrorCode::PermissionDenied);
    // The same replacement from two levels up.
    EXPECT_EQ(ErrorOf(db.Set("t", {{"seats", json::array({"thief"})}})), CloudErrorCode::PermissionDenied);
    // A plain string names no seat at all, yet storing it would wipe out seat 0, so it is refused
    // just as a removal is.
    EXPECT_EQ(ErrorOf(db.Set("t/seats", "none")), CloudErrorCode::PermissionDenied);
    EXPECT_EQ(ErrorOf(db.Remove("t/seats")), CloudErrorCode::PermissionDenied);
    EXPECT_EQ(ErrorOf(db.Remove("t")), CloudErrorCode::PermissionDenied);
    // A seat left as it is, is no replacement; a free seat is taken.
    EXPECT_TRUE(Wait(db.Set("t/seats", json::array({"ana", "thief"}))).IsCompleted());
    EXPECT_EQ(cloud->Service().OperatorGet("t/seats"), json::array({"ana", "thief"}));
}

// Uses a raw connection because the order of messages matters. A listener is known by the id of
// its listen request, so "listen" is 2 for the user's record and 3 for config.
TEST_P(RulesTest, SigningOutEndsTheListenersOfNodesNowRefused)
{
    auto raw = cloud->ConnectRaw();
    raw->Send(R"({"id":1,"op":"signin","anonymous":true})");
    auto uid = raw->Next().value()["user"]["uid"].get<std::string>();
    cloud->Service().OperatorSet("config/global", 1);
    raw->Send(R"({"id":2,"op":"listen","path":"remoteProgress/)" + uid + R"(","kind":"value"})");
    raw->Send(R"({"id":3,"op":"listen","path":"config","kind":"value"})");
    // Two listeners with two messages each make four; they must be read off here, or the answer to
    // the sign-out would not be the next one.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(raw->Next()) << "each listener's present value and answer";
    raw->Send(R"({"id":4,"op":"signout"})");
    // The sign-out is answered first, and the cancel of listener 2 follows it.
    EXPECT_EQ(raw->Next().value()["id"], 4);
    auto cancel = raw->Next().value();
    EXPECT_EQ(cancel["event"], "cancel");
    EXPECT_EQ(cancel["listen"], 2);
    EXPECT_EQ(cancel["error"], Refusal);
    // The private node is written before the public one, so an event from listener 2, were it
    // still alive, would be expected ahead of the one from listener 3.
    cloud->Service().OperatorSet("remoteProgress/" + uid, {{"level", 9}});
    cloud->Service().OperatorSet("config/global", 2);
    auto next = raw->Next().value();
    EXPECT_EQ(next["listen"], 3) << "a node anyone may read is still heard: " << next.dump();
    EXPECT_FALSE(raw->Next(0.3)) << "the signed-out user's node is not";
}

// The game's own table: levelsets and the endless levels are published by
// the operator alone; players read them at any depth and write none of them.
class GameRulesTest : public CloudTest {
protected:
    // Makes the cloud on the transport under test, with the game's default rules in place of the
    // base fixture's.
    void SetUp() override { cloud = std::make_unique<TestCloud>(GetParam(), PathRules::Default()); }
};
TAMARIND_BOTH_TRANSPORTS(GameRulesTest);

TEST_P(GameRulesTest, LevelsetsAndTheEndlessLevelsAreReadOnlyForPlayers)
{
    cloud->Service().OperatorSet("levelSetBlocks/EN", {{"meta", json::array({{{"levelsetName", "a"}}})}});
    cloud->Service().OperatorSet("nextLevels/EN/7", "A|B*null");
    auto player = Player();
    auto& db = *player.Database;
    // The paths run from the top node down to a leaf, and levelSetBlocks/EN/a/12 is one this test
    // never filled: reading it completes, and writing it is refused all the same.
    for (const char* path :
         {"levelSetBlocks", "levelSetBlocks/EN/meta", "levelSetBlocks/EN/a/12", "nextLevels", "nextLevels/EN/7"}) {
        SCOPED_TRACE(path);
        auto read = db.Get(path);
        Wait(read);
        EXPECT_TRUE(read.IsCompleted()) << read.ErrorMessage();
        EXPECT_EQ(ErrorOf(db.Set(path, "X*null")), CloudErrorCode::PermissionDenied);
        EXPECT_EQ(ErrorOf(db.SetRawJson(path, "{\"1\":\"X*null\"}")), CloudErrorCode::PermissionDenied);
        EXPECT_EQ(ErrorOf(db.Remove(path)), CloudErrorCode::PermissionDenied);
    }
    // The loop also tried to overwrite and remove nextLevels above this leaf, so the check covers
    // those writes too.
    EXPECT_EQ(cloud->Service().OperatorGet("nextLevels/EN/7"), "A|B*null") << "a refused write changes nothing";
}

TEST_P(GameRulesTest, PlayersSendReportsAndNeverReadChangeOrRemoveOne)
{
    auto player = Player(), other = Player();
    auto& db = *player.Database;
    const std::string report = R"({"Language":"EN","Word":"TAMARIND","Type":"WordMissing"})";
    ASSERT_TRUE(Wait(db.SetRawJson("reports/r1", report)).IsCompleted());
    EXPECT_EQ(cloud->Service().OperatorGet("reports/r1/Word"), "TAMARIND");

    struct Case {
        const char* what;
        Engine::Task<void> write;
    };
    // Sending a report gives no right to read it back: the sender is refused like the other
    // player.
    for (auto* reader : {&db, other.Database.get()}) {
        EXPECT_EQ(ErrorOf(reader->Get("reports/r1")), CloudErrorCode::PermissionDenied);
        EXPECT_EQ(ErrorOf(reader->Get("reports")), CloudErrorCode::PermissionDenied);
    }
    // All the writes are started while this array is built, before the first is checked. They
    // cover the report itself, its fields and its parent, from the sender and from another player.
    Case refused[] = {
        {"rewrite", db.SetRawJson("reports/r1", report)},
        {"change a field", db.Set("reports/r1/Word", "OTHER")},
        {"add a field", other.Database->Set("reports/r1/Extra", 1)},
        {"remove", db.Remove("reports/r1")},
        {"remove a field", db.Remove("reports/r1/Word")},
        {"replace from above", db.Set("reports", {{"r1", 1}})},
        {"remove from above", other.Database->Remove("reports")},
    };
    for (auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorOf(c.write), CloudErrorCode::PermissionDenied);
        EXPECT_EQ(ErrorText(c.write), Refusal);
    }
    // The whole report is compared, so a changed Word, a missing field or an added Extra would
    // each show.
    EXPECT_EQ(cloud->Service().OperatorGet("reports/r1"), json::parse(report)) << "the report is as it was sent";
    // Nobody signed in sends none.
    auto stranger = cloud->Connect();
    EXPECT_EQ(ErrorOf(stranger.Database->SetRawJson("reports/r2", report)), CloudErrorCode::PermissionDenied);
}

} // namespace
} // namespace Tamarind::Cloud::Testing
