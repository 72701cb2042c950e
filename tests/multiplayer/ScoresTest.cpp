// The player's brilliance and match points: three records a kind, the new
// week or month starting from zero, the floor at zero, the alert the match
// record carries, the flush rule and the avatar given at start-up.

#include "../online/FakeDatabase.h"

#include "core/storage/LS.h"
#include "core/storage/LocalStorageManager.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/MainThread.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "multiplayer/scores/BrillianceScoreService.h"
#include "multiplayer/scores/MultiplayerScoreService.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <regex>

using namespace Tamarind;
using namespace std::chrono_literals;

namespace {

// Runs the score services on an in-memory store, a fake database and a virtual clock. The
// services' calls are static and reach these through global pointers, which the constructor sets
// and the destructor clears.
class ScoresTest : public ::testing::Test {
protected:
    ScoresTest()
    {
        Engine::MainThread::Bind();
        LocalStorageManager::SetStore(store.get());
        auto db = std::make_unique<Testing::FakeDatabase>();
        // The plain pointer is taken before ownership moves to the services; the tests use it to
        // count writes.
        database = db.get();
        services.Database = std::move(db);
        services.Clock = &clock;
        services.DeviceId = "player-1";
        Platform::Services::Install(&services);
        // An avatar is stored beforehand, so start-up leaves it alone except in the test that
        // overwrites it.
        LS::Set(SKe::AvatarId, 7);
    }
    ~ScoresTest() override
    {
        // The globals are cleared here, while the members they point to still exist; otherwise the
        // next test could reach a destroyed service or store.
        BrillianceScoreService::SetInstance(nullptr);
        MultiplayerScoreService::SetInstance(nullptr);
        Platform::Services::Install(nullptr);
        LocalStorageManager::SetStore(nullptr);
    }
    // A record as another user would have left it. The foreign user id lets a test see that
    // reading puts the player's own id in its place.
    static Score Stored(const std::string& board, int points)
    {
        Score score;
        score.LeaderBoardId = board;
        score.Points = points;
        score.UserId = "someone-before";
        return score;
    }
    // The services on the scene, shown.
    void ShowServices()
    {
        auto& node = scene.Root().AddChild("scores");
        brilliance = &node.AddComponent<BrillianceScoreService>();
        multiplayer = &node.AddComponent<MultiplayerScoreService>();
        // The frame completes the start-up of the two components, after which the avatar and the
        // board ids are looked at.
        scene.Step(1.0f / 60);
    }

    // Wednesday 5 March 2025, noon UTC: the same date in every zone the tests run in. Week 10.
    Engine::VirtualClock clock{Engine::WallTime{std::chrono::sys_days{std::chrono::year{2025} / 3 / 5}} + 12h};
    // Declared after the clock it is built on, so it is destroyed before it.
    Engine::Scene scene{clock};
    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    Platform::Services services;
    Testing::FakeDatabase* database = nullptr;
    BrillianceScoreService* brilliance = nullptr;
    MultiplayerScoreService* multiplayer = nullptr;
};

TEST_F(ScoresTest, BrillianceGoesToAllThreeRecordsAndANewWeekStartsAtZero)
{
    // The clock stands in week 10 of 2025 and in March, so the weekly record is out of date while
    // the monthly and all-time ones still count.
    LS::Set(SKe::WeeklyBrilliance, std::optional(Stored("2025_9_Weekly", 40)));
    LS::Set(SKe::MonthlyBrilliance, std::optional(Stored("2025_3_Monthly", 100)));
    LS::Set(SKe::Brilliance, std::optional(Stored("alltime", 1000)));

    auto week = BrillianceScoreService::GetWeeklyBrillience();
    EXPECT_EQ(week.LeaderBoardId, "2025_10_Weekly");
    EXPECT_EQ(week.Points, 0) << "last week's record reads as new";
    // Reading does not write: the new week exists only in the returned record until points are
    // added.
    EXPECT_EQ(LS::Get(SKe::WeeklyBrilliance)->Points, 40) << "and stays stored until the next write";
    auto month = BrillianceScoreService::GetMonthlyBrillience();
    EXPECT_EQ(month.Points, 100);
    EXPECT_EQ(month.UserId, "player-1") << "profile fields are the player's own";
    EXPECT_EQ(month.AvatarId, 7);
    EXPECT_EQ(BrillianceScoreService::Current(), 1000);

    // The 12 points go on top of what each getter reads: 0 + 12 for the week, 100 + 12 for the
    // month and 1000 + 12 for all time. No service is on the scene here, so adding does not depend
    // on one.
    BrillianceScoreService::AddBrilliance(12);
    EXPECT_EQ(LS::Get(SKe::WeeklyBrilliance), std::optional(BrillianceScoreService::GetWeeklyBrillience()));
    EXPECT_EQ(BrillianceScoreService::GetWeeklyBrillience().Points, 12);
    EXPECT_EQ(BrillianceScoreService::GetMonthlyBrillience().Points, 112);
    EXPECT_EQ(BrillianceScoreService::Current(), 1012);
    // The raw text is checked as well, because a change of field names would pass a round trip
    // through the same code and still lose players' stored points.
    auto text = LocalStorageManager::GetString("WeeklyBrilliance", "");
    EXPECT_NE(text.find(R"("LeaderBoardId":"2025_10_Weekly")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Points":12)"), std::string::npos) << text;

    BrillianceScoreService::SetBrillience(500);
    EXPECT_EQ(BrillianceScoreService::Current(), 500);
    EXPECT_EQ(BrillianceScoreService::GetWeeklyBrillience().Points, 12) << "a restore sets the all-time points only";
    EXPECT_EQ(BrillianceScoreService::GetMonthlyBrillience().Points, 112);

    clock.Advance(24h * 7); // the next Wednesday, still March
    EXPECT_EQ(BrillianceScoreService::WeeklyLeaderBoardName(), "2025_11_Weekly");
    EXPECT_EQ(BrillianceScoreService::GetWeeklyBrillience().Points, 0);
    EXPECT_EQ(BrillianceScoreService::GetMonthlyBrillience().Points, 112);
    // 12 March plus 28 days is 9 April, so the month's 112 points no longer count.
    clock.Advance(24h * 28); // April
    EXPECT_EQ(BrillianceScoreService::MonthlyLeaderBoardName(), "2025_4_Monthly");
    EXPECT_EQ(BrillianceScoreService::GetMonthlyBrillience().Points, 0);
    EXPECT_EQ(BrillianceScoreService::AlltimeLeaderBoardName(), "alltime");
    EXPECT_EQ(database->writes, 0) << "the game never uploads a score";
}

TEST_F(ScoresTest, MatchPointsNeverGoBelowZeroAndTravelAsAnAlert)
{
    // With nothing stored, a lost match takes each record from 0 to 0 and not to -1.
    MultiplayerScoreService::AddScore(-1);
    for (auto& record : {MultiplayerScoreService::GetWeekly(), MultiplayerScoreService::GetMonthly(),
                         MultiplayerScoreService::GetAllTime()})
        EXPECT_EQ(record.Points, 0) << record.LeaderBoardId;
    EXPECT_TRUE(LS::Get(SKe::MultiplayerScoreNWeekly).has_value()) << "stored all the same";

    // Only the all-time record gets a new start, of 9. The three matches add 1 in total, so it
    // ends at 10 while the week goes from 0 to 1.
    LS::Set(SKe::MultiplayerScoreN, std::optional(Stored("alltime_Multiplayer", 9)));
    MultiplayerScoreService::AddScore(1);
    MultiplayerScoreService::AddScore(1);
    MultiplayerScoreService::AddScore(-1);
    EXPECT_EQ(MultiplayerScoreService::Current(), 10);
    EXPECT_EQ(MultiplayerScoreService::GetWeekly().Points, 1);
    EXPECT_EQ(MultiplayerScoreService::MonthlyLeaderBoardName(), "2025_3_Monthly_Multiplayer");

    auto alert = MultiplayerScoreService::GetAlert();
    EXPECT_EQ(alert.UserId, "player-1");
    // The scores are a list of pairs, so this comparison fixes their order too: all time, week,
    // month.
    EXPECT_EQ(alert.Scores,
              (std::vector<std::pair<std::string, int>>{
                  {"alltime_Multiplayer", 10}, {"2025_10_Weekly_Multiplayer", 1}, {"2025_3_Monthly_Multiplayer", 1}}));
    // The shape of a random (version 4) UUID: a 4 opens the third group, and one of 8, 9, a or b
    // the fourth.
    EXPECT_TRUE(std::regex_match(alert.AlertId,
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_NE(MultiplayerScoreService::GetAlert().AlertId, alert.AlertId);
    auto json = alert.ToJson();
    // Found at position 0, so the text must begin with these fields in this order; parsing alone
    // would not show it.
    EXPECT_EQ(json.find(R"({"UserId":"player-1","UserName":)"), 0u) << json;
    EXPECT_NE(json.find(R"("Scores":{"alltime_Multiplayer":10,"2025_10_Weekly_Multiplayer":1,)"), std::string::npos)
        << json;
    EXPECT_EQ(nlohmann::json::parse(json)["Language"], static_cast<int>(LSh::Language()));
}

TEST_F(ScoresTest, BrillianceFlushesAtMostOnceInTenHoursMatchPointsAlways)
{
    // The flushes are counted on the components, so they must be on the scene before points are
    // added.
    ShowServices();
    BrillianceScoreService::AddBrilliance(5);
    BrillianceScoreService::AddBrilliance(5);
    EXPECT_EQ(brilliance->Flushes(), 1) << "the first of the run only";
    clock.Advance(10h);
    BrillianceScoreService::AddBrilliance(5);
    // The interval has to be exceeded, not just reached; the points themselves are still added.
    EXPECT_EQ(brilliance->Flushes(), 1) << "ten hours exactly are not past the interval";
    clock.Advance(1s);
    // Ten hours and one second after the first flush. Setting the points follows the same rule as
    // adding them.
    BrillianceScoreService::SetBrillience(40);
    EXPECT_EQ(brilliance->Flushes(), 2);
    // A forced flush ignores the interval, which had only just begun again.
    brilliance->Flush(true);
    EXPECT_EQ(brilliance->Flushes(), 3);

    MultiplayerScoreService::AddScore(1);
    MultiplayerScoreService::AddScore(1);
    EXPECT_EQ(multiplayer->Flushes(), 2);
    for (int frame = 0; frame < 6; ++frame) scene.Step(1.0f / 60); // a wait a frame: four writes and the alert
    EXPECT_EQ(database->writes, 0);
    EXPECT_EQ(scene.Routines().Count(), 0) << "every flush ran to its end";
}

TEST_F(ScoresTest, StartUpGivesAnAvatarOnlyWhenNoneIsStored)
{
    // -1 and 0 both count as no avatar, and 7 is one to keep.
    for (int stored : {-1, 0, 7}) {
        // The nodes of earlier rounds stay on the scene, so the instances they left are cleared
        // before a new pair is added.
        BrillianceScoreService::SetInstance(nullptr);
        MultiplayerScoreService::SetInstance(nullptr);
        LS::Set(SKe::AvatarId, stored);
        ShowServices();
        int avatar = LS::Get(SKe::AvatarId);
        if (stored == 7) EXPECT_EQ(avatar, 7);
        else EXPECT_TRUE(avatar >= 1 && avatar <= 30) << stored << " became " << avatar;
        EXPECT_EQ(brilliance->BoardIds().Weekly, "2025_10_Weekly") << "named without a server clock on the scene";
    }
}

} // namespace
