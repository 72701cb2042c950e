// The server clock: the board names of a date, the ping and its read-back,
// the cached pair, the carried-forward time and its refresh, all on a
// virtual clock over the in-memory database.

#include "../online/FakeDatabase.h"

#include "core/records/PlayerScore.h"
#include "core/state/AppState.h"
#include "core/state/RunState.h"
#include "core/storage/LS.h"
#include "core/storage/LocalStorageManager.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/MainThread.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "multiplayer/MultiplayerHooks.h"
#include "multiplayer/scores/ConnectivityPingRepository.h"
#include "multiplayer/scores/MultiplayerService.h"
#include "multiplayer/scores/ScoreBoardIds.h"
#include "multiplayer/scores/ServerTimeService.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace Tamarind;
using namespace std::chrono_literals;

namespace {

TEST(ScoreBoardIdsTest, WeeksStartOnMondayAfterAFirstWeekHoldingNewYear)
{
    // Week 1 is whatever holds 1 January, however short, and each Monday begins the next. In 2012
    // it was the single Sunday, 1 January; week 2 began on the 2nd, and 31 December, 364 days or
    // 52 weeks later, falls in week 54.
    struct Case {
        int year, month, day;
        const char* weekly;
        const char* monthly;
    } cases[] = {
        {2025, 1, 1, "2025_1_Weekly", "2025_1_Monthly"},     // a Wednesday
        {2025, 1, 5, "2025_1_Weekly", "2025_1_Monthly"},     // the Sunday after
        {2025, 1, 6, "2025_2_Weekly", "2025_1_Monthly"},     // the first Monday
        {2025, 3, 31, "2025_14_Weekly", "2025_3_Monthly"},   // no leading zeros
        {2012, 12, 31, "2012_54_Weekly", "2012_12_Monthly"}, // leap year begun on a Sunday
        {2013, 1, 1, "2013_1_Weekly", "2013_1_Monthly"},     // same calendar week, next board
        {2024, 1, 1, "2024_1_Weekly", "2024_1_Monthly"},     // begun on a Monday: a full week 1
        {2024, 1, 8, "2024_2_Weekly", "2024_1_Monthly"},
    };
    for (auto& c : cases) {
        // The last second of the day, so that an hour or zone shift in the naming would show as
        // the next day's board.
        auto date = DateTime::FromFields(c.year, c.month, c.day, 23, 59, 59);
        auto ids = ScoreBoardIds::For(date, BrillianceBoardSuffix);
        EXPECT_EQ(ids.Weekly, c.weekly) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(ids.Monthly, c.monthly) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(ids.AllTime, "alltime");
    }
    auto match = ScoreBoardIds::For(DateTime::FromFields(2025, 3, 10), MultiplayerBoardSuffix);
    EXPECT_EQ(match,
              (ScoreBoardIds{"alltime_Multiplayer", "2025_3_Monthly_Multiplayer", "2025_11_Weekly_Multiplayer"}));
}

TEST(ScoreBoardIdsTest, UnixMillisecondsBecomeUtcDateTimes)
{
    auto date = ConnectivityPingRepository::FromUnixMilliseconds(1'735'689'600'000); // 2025-01-01 00:00 UTC
    ASSERT_TRUE(date);
    EXPECT_EQ(*date, DateTime::FromFields(2025, 1, 1));
    // One millisecond before 1 January of year 1, the earliest DateTime, so there is no value to
    // return.
    EXPECT_FALSE(ConnectivityPingRepository::FromUnixMilliseconds(-62'135'596'800'001)) << "before year 1";
    // The other end: a count far past the last date must come back empty and not wrap round.
    EXPECT_FALSE(ConnectivityPingRepository::FromUnixMilliseconds(INT64_MAX));
}

// Keeps the server's time and the phone's a day apart, so a result shows which of the two it came
// from. The fake server's time stands still unless a test moves it, while the virtual clock moves
// by steps.
class ServerClockTest : public ::testing::Test {
protected:
    // 2025-01-01 12:00:00 UTC on the server; the phone's clock a day behind.
    static constexpr std::int64_t ServerMillis = 1'735'732'800'000;

    ServerClockTest()
    {
        Engine::MainThread::Bind();
        LocalStorageManager::SetStore(store.get());
        auto db = std::make_unique<Testing::FakeDatabase>();
        database = db.get();
        database->serverMillis = ServerMillis;
        services.Database = std::move(db);
        services.Clock = &clock;
        services.DeviceId = "player-1";
        Platform::Services::Install(&services);
        auto& node = scene.Root().AddChild("ServerTimeService");
        // Made inactive before the components are added, so neither starts until a test shows the
        // node. They share it, so showing one shows both.
        node.SetActive(false);
        serverClock = &node.AddComponent<ServerTimeService>();
        multiplayer = &node.AddComponent<MultiplayerService>();
    }
    ~ServerClockTest() override
    {
        // The tests change global run state, so it is reset along with the instances and pointers
        // before the members are destroyed.
        RunState::Reset();
        ServerTimeService::SetInstance(nullptr);
        MultiplayerService::SetInstance(nullptr);
        Platform::Services::Install(nullptr);
        LocalStorageManager::SetStore(nullptr);
    }
    // Sixty frames to the second, rounded to a whole number: 0.1 s is 6 frames. Each is 16667
    // microseconds, so a run ends a hair past the time asked for.
    void Run(double seconds)
    {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) Step(std::chrono::microseconds(16667));
    }
    // The clock moves first, then work posted to the main thread runs, then the scene, so a
    // frame's routines see the new time and the results that have just arrived.
    void Step(Engine::Duration d)
    {
        clock.Advance(d);
        Engine::MainThread::RunPending();
        scene.Step(std::chrono::duration<float>(d).count());
    }
    // Only the main thread's queue is run here, neither the clock nor the scene. A task that waits
    // for a frame or for virtual time would never finish.
    template <class T>
    static decltype(auto) Await(const Engine::Task<T>& task)
    {
        while (!task.IsDone()) Engine::MainThread::RunPending();
        return task.Result();
    }
    // The server's time at the start, moved by some seconds: Server(-5000) is 83 minutes and 20
    // seconds earlier.
    static DateTime Server(double plusSeconds = 0)
    {
        return *ConnectivityPingRepository::FromUnixMilliseconds(ServerMillis +
                                                                 static_cast<std::int64_t>(plusSeconds * 1000));
    }
    // Whole seconds from a to b, the fraction cut off towards zero, so the few frames of a short
    // Run do not show.
    static std::int64_t Seconds(DateTime a, DateTime b) { return (b.Ticks() - a.Ticks()) / DateTime::TicksPerSecond; }
    // Shows the services and lets the first fetch through.
    void StartWithCloud()
    {
        AS::IsCloudReady = true;
        serverClock->GetNode().SetActive(true);
        Run(0.1);
    }

    Engine::VirtualClock clock{Engine::WallTime{std::chrono::milliseconds(ServerMillis)} - 24h};
    Engine::Scene scene{clock};
    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    Platform::Services services;
    Testing::FakeDatabase* database = nullptr;
    ServerTimeService* serverClock = nullptr;
    MultiplayerService* multiplayer = nullptr;
};

TEST_F(ServerClockTest, LocalClockStandsInUntilTheCloudIsReady)
{
    serverClock->GetNode().SetActive(true);
    Run(1);
    EXPECT_EQ(serverClock->ServerTime(), LocalClockNow());
    EXPECT_EQ(database->writes, 0) << "no ping before the cloud is ready";
    int waits = 0;
    // The lambda captures nothing and takes its values as parameters. A coroutine keeps its
    // parameters in its own frame, while captures would be gone with the temporary lambda at the
    // first wait.
    scene.Routines().Start(serverClock, [](ServerTimeService* s, int* n) -> Engine::Routine {
        co_await s->WaitForServerTime();
        ++*n;
    }(serverClock, &waits));
    Run(1);
    // A second of frames has passed and the routine still waits, so the local time standing in
    // does not count as server time.
    EXPECT_EQ(waits, 0);

    AS::IsCloudReady = true;
    Run(0.1);
    EXPECT_EQ(waits, 1);
    // The ping is stored under the device's id and holds the server's time, not the phone's, which
    // is a day behind.
    EXPECT_EQ(database->tree["pings"]["player-1"], ServerMillis);
    EXPECT_NEAR(Seconds(Server(), serverClock->ServerTime()), 0, 1);
}

TEST_F(ServerClockTest, CarriedForwardAndRefreshedOnlyPastTenMinutes)
{
    StartWithCloud();
    // The first fetch was some frames ago. Fetching again without moving the clock makes the held
    // time exactly Server(), which the equality checks below need.
    Await(serverClock->Refresh()); // fetched at this very moment
    ASSERT_EQ(database->writes, 2);
    database->serverMillis += 3'600'000; // the server moves on by an hour; the clock carries its own count

    // The clock is moved without frames, so the difference is exactly 600 s.
    clock.Advance(600s);
    EXPECT_EQ(serverClock->ServerTime(), Server(600));
    EXPECT_EQ(database->writes, 2) << "600 s is not past the interval";

    clock.Advance(500ms);
    // A read never waits: it returns the held time, here half a second past the interval, and the
    // refresh it sets off ends in the frames that follow.
    EXPECT_EQ(serverClock->ServerTime(), Server(600.5)) << "the read that starts the refresh still carries forward";
    Run(0.1);
    EXPECT_EQ(database->writes, 3);
    // Only a new fetch can bring the added hour; the old time carried forward would stand near 600
    // s.
    EXPECT_EQ(Seconds(Server(3600), serverClock->ServerTime()), 0);
}

TEST_F(ServerClockTest, AFailedFetchKeepsTheTimeHeldBefore)
{
    StartWithCloud();
    auto start = serverClock->ServerTime();
    database->serverMillis += 3'600'000;

    // The read-back fails: the held time goes on, and the next try waits ten minutes more.
    database->readsFail = true;
    Step(601s);
    serverClock->ServerTime();
    Run(0.1);
    // One write from the start and one from this try: the ping went out and only reading it back
    // failed.
    EXPECT_EQ(database->writes, 2);
    EXPECT_EQ(Seconds(start, serverClock->ServerTime()), 601);
    Run(1);
    serverClock->ServerTime();
    // About a second after the failed try the time is over ten minutes old, yet a read starts
    // nothing: a failed try begins the interval anew.
    EXPECT_EQ(database->writes, 2) << "no new try at every read";

    // The write fails as well: the same.
    database->readsFail = false;
    database->offline = true;
    Step(601s);
    serverClock->ServerTime();
    Run(0.1);
    // Both steps of 601 s, the second run in between and two runs of 0.1 s make 1203.2 s, cut to
    // 1203. The phone's clock alone has carried the time through both failures.
    EXPECT_EQ(Seconds(start, serverClock->ServerTime()), 601 + 601 + 1);

    // Back online: the next due read fetches the server's time again.
    database->offline = false;
    Step(601s);
    serverClock->ServerTime();
    Run(0.1);
    EXPECT_EQ(Seconds(Server(3600), serverClock->ServerTime()), 0);
}

TEST_F(ServerClockTest, AFirstFetchThatFailsLeavesTheLocalClock)
{
    // Set before the services are shown, since the first fetch begins with them.
    database->readsFail = true;
    StartWithCloud();
    Run(1);
    EXPECT_EQ(serverClock->ServerTime(), LocalClockNow());
    // The ping was written once, and the second of frames since then has brought no further try.
    EXPECT_EQ(database->writes, 1);
}

TEST_F(ServerClockTest, TheCachedPairIsCarriedForwardWithoutTheCloud)
{
    EXPECT_EQ(Await(MultiplayerService::GetServerTime(false)), Server()) << "no pair: a ping";
    EXPECT_EQ(database->writes, 1);
    // The stored time is 5000 s behind the server's on purpose, so an answer from the cache cannot
    // be taken for one from a ping.
    LS::Set(MultiplayerService::ServerTimeRemoteKey, std::to_string(Server(-5000).Ticks()));
    EXPECT_EQ(Await(MultiplayerService::GetServerTime(false)), Server()) << "one key only: a ping";

    LS::Set(MultiplayerService::ServerTimeLocalKey, std::to_string(LocalClockNow().Ticks()));
    clock.Advance(90s);
    // With the database offline the answer can only come from the pair: the stored server time
    // plus the 90 s the phone's clock has moved since.
    database->offline = true;
    EXPECT_EQ(Await(MultiplayerService::GetServerTime(false)), Server(-5000 + 90));

    database->offline = false;
    EXPECT_EQ(Await(MultiplayerService::GetServerTime(true)), Server()) << "forced: a ping";
    // A forced ping returns the new time but leaves the stored pair as it was.
    EXPECT_EQ(LS::Get<std::string>(MultiplayerService::ServerTimeRemoteKey, ""), std::to_string(Server(-5000).Ticks()));

    // A stored text that is not a number ends up as a faulted task; nothing is thrown at the call
    // itself.
    LS::Set(MultiplayerService::ServerTimeLocalKey, "soon");
    auto bad = MultiplayerService::GetServerTime(false);
    EXPECT_TRUE(bad.IsFaulted());
}

TEST_F(ServerClockTest, ForegroundStoresThePairOnlyForAPlayerWithAStanding)
{
    AS::IsCloudReady = true;
    serverClock->GetNode().SetActive(true);
    std::vector<std::string> revoked;
    // The hook is global and holds a reference to the local list, so it must be cleared before
    // this test ends.
    MultiplayerHooks::Current().RevokeApplication = [&](Language, std::string id) {
        revoked.push_back(id);
        return Engine::CompletedTask();
    };
    multiplayer->EnterApplication();
    Run(3);
    // Three seconds would be enough for the pair to be stored, as the next steps show, but no
    // standing is stored yet.
    EXPECT_EQ(LS::Get<std::string>(MultiplayerService::ServerTimeRemoteKey, ""), "");

    LS::Set(SKe::MultiplayerScore, std::optional(PlayerScore{}));
    multiplayer->EnterApplication();
    Run(0.5);
    multiplayer->EnterApplication(); // again within the second: the steps restart
    Run(1.1);
    EXPECT_EQ(LS::Get<std::string>(MultiplayerService::ServerTimeRemoteKey, ""), std::to_string(Server().Ticks()));
    EXPECT_FALSE(LS::Get<std::string>(MultiplayerService::ServerTimeLocalKey, "").empty());
    Run(1);
    // One withdrawal for three entries: the one without a standing brought none, and the one
    // interrupted after half a second was replaced by the next.
    EXPECT_EQ(revoked, std::vector<std::string>{"player-1"});

    // Sent to the background while the refresh waits for the cloud: nothing is stored.
    LS::Set(MultiplayerService::ServerTimeRemoteKey, std::string());
    AS::IsCloudReady = false;
    multiplayer->EnterApplication();
    // Long enough for the refresh to begin and be held up by the cloud, but too short for the
    // withdrawal, which comes later.
    Run(1.1);
    multiplayer->ExitApplication();
    AS::IsCloudReady = true;
    Run(2);
    EXPECT_EQ(LS::Get<std::string>(MultiplayerService::ServerTimeRemoteKey, ""), "");
    // Leaving the application drops only the waiting refresh, so the second withdrawal arrives in
    // the two seconds after it.
    EXPECT_EQ(revoked.size(), 2u) << "the queue withdrawal still runs";
    MultiplayerHooks::Current().RevokeApplication = nullptr;
}

} // namespace
