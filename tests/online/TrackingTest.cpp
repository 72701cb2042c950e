/*
 * Drives the Tracking calls as a game would and compares the analytics events that come out, by
 * name, sink, parameters and parameter order. Each test starts from the wallet and level seeded in
 * the fixture's constructor. It then moves the clock with Advance, feeds GameplayStats and
 * AdsTracker, makes the Tracking call and reads the result with Events or Lines. GameplayStats,
 * AdsTracker, LS and Bootstrap::GameMode are reached without an object, so one call sees what
 * earlier calls left there. That makes the order of the steps within a test part of what it
 * checks.
 */
#include "AnalyticsFixture.h"

#include "content/crossword/LevelInformation.h"
#include "core/economy/PowerUpType.h"
#include "core/economy/Wallet.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Log.h"
#include "online/analytics/GameplayStatsKeys.h"
#include "online/analytics/Tracking.h"
#include "online/repositories/WordQuizQuestion.h"

#include <fmt/format.h>

#include <functional>
#include <vector>

using namespace Tamarind;
using namespace Tamarind::Services;
using json = nlohmann::json;

namespace {

// Expected timestamps are written as Now plus the seconds advanced so far, so this has to equal
// the time at which the fixture's clock starts.
constexpr std::int64_t Now = 1773168030;

class TrackingTest : public Tests::AnalyticsFixture {
protected:
    std::vector<std::string> errors;
    // The callback writes to errors through this, so errors is declared first and already exists
    // when the listener is registered.
    int listener = Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Error) errors.emplace_back(text);
    });

    // The power-ups add up to the totalPowerup that the events report: 2 + 0 + 1 = 3. Changing an
    // amount here changes the expected events below.
    TrackingTest()
    {
        LS::Set(SKe::Level, 20);
        LS::Set(SKe::GoldAmount, 340);
        Wallet::SetPowerUpAmount(PowerUpTypeBlocks::Hint, 2);
        Wallet::SetPowerUpAmount(PowerUpTypeBlocks::Hint2, 0);
        Wallet::SetPowerUpAmount(PowerUpTypeBlocks::Shuffle, 1);
    }
    // The body of a destructor runs before the members are destroyed, so the listener is gone by
    // the time errors is. Without the removal, a later log line would call into a dead fixture.
    ~TrackingTest() override { Engine::Log::RemoveListener(listener); }

    // Builds a level that carries both a number and a puzzle hash, so that a test can tell which
    // of the two an event or a counter was filed under.
    static LevelInformation Match(int level)
    {
        LevelInformation info;
        info.SetLevelId(level);
        info.SetLanguage(Language::EN);
        CrosswordPuzzle puzzle;
        puzzle.LevelHash = "9e107d9d372bb6826bd81d3542a419d6";
        info.SetPuzzle(std::move(puzzle));
        return info;
    }
};

TEST_F(TrackingTest, ABlocksGameStartCountsTheStartAndSendsTheWalletAndTheAdsSinceTheLastEvent)
{
    // Set before the first start, so the first event takes the 2 and the second one finds 0.
    AdsTracker::RewardedCount = 2;
    Tracking::TrackGameStart(20, "EN_20", Language::EN);
    Tracking::TrackGameStart(20, "EN_20", Language::EN);

    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    // nlohmann::json keeps object keys sorted, so this comparison checks names and values but not
    // the order in which they were sent.
    EXPECT_EQ(events[0], (json{{"sink", "attribution"},
                               {"name", "gameStart"},
                               {"params",
                                {{"timestamp", Now},
                                 {"hash", "EN_20"},
                                 {"level", 20},
                                 {"language", "EN"},
                                 {"currentGold", 340},
                                 {"totalPowerup", 3},
                                 {"inter_count", 0},
                                 {"rewarded_count", 2},
                                 {"banner_count", 0}}}}));
    EXPECT_EQ(events[1]["params"]["rewarded_count"], 0) << "the counts go back to 0 once sent";
    EXPECT_EQ(GameplayStats::GetGameStartCounter(20).second, 2);
}

TEST_F(TrackingTest, AGameCloseReportsTheSessionAndTheCurrentStartInOrder)
{
    Tracking::TrackGameStart(20, "EN_20", Language::EN);
    // A word that does not exist counts as a trial. The find that follows is therefore the second
    // trial, which gives wTrialCount "2", and it comes 4 seconds after the start, which gives
    // wDuration "4".
    GameplayStats::WordNotExists("QQQ");
    Advance(4);
    GameplayStats::WordFound("RIVER", false);
    GameplayStats::IncreaseStat(GameplayStatsKeys::Hint2);
    Advance(30);
    Tracking::TrackGameClosed(20, "EN_20", Language::EN);
    Tracking::TrackGameClosed(20, "EN_20", Language::EN); // no word in between

    auto lines = Lines();
    // One gameStart and two gameClosed, which is why the first close is at index 1.
    ASSERT_EQ(lines.size(), 3u);
    const auto& closed = lines[1];
    EXPECT_EQ(closed["name"], "gameClosed");
    std::vector<std::string> order;
    // The expected order is not alphabetical, so the lines must be held in a JSON type that keeps
    // insertion order. Reading them into a plain nlohmann::json would sort the keys and break this
    // check.
    for (auto& [name, value] : closed["params"].items()) order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"timestamp", "hash", "level", "language", "wDuration", "wTrialCount",
                                               "wOrder", "currentGold", "totalPowerup", "wordforms", "hints",
                                               "duration", "inter_count", "rewarded_count", "banner_count"}));
    EXPECT_EQ(closed["params"]["timestamp"], Now + 34);
    EXPECT_EQ(closed["params"]["wDuration"], "4");
    EXPECT_EQ(closed["params"]["wTrialCount"], "2");
    EXPECT_EQ(closed["params"]["wOrder"], "RIVER");
    // RIVER fills the first place and the word that does not exist the last. The hints below work
    // the same way, with Hint2 in the second place.
    EXPECT_EQ(closed["params"]["wordforms"], "1,0,0,1");
    EXPECT_EQ(closed["params"]["hints"], "0,1,0,0");
    // 4 seconds before the word and 30 after it.
    EXPECT_EQ(closed["params"]["duration"], 34);

    // The first close used up the word lists, so a second one with no new word sends them empty.
    // The word form counts belong to the game start and are sent again unchanged.
    const auto& again = lines[2]["params"];
    EXPECT_EQ(again["wDuration"], "");
    EXPECT_EQ(again["wTrialCount"], "");
    EXPECT_EQ(again["wOrder"], "");
    EXPECT_EQ(again["wordforms"], "1,0,0,1") << "still the same game start";
}

TEST_F(TrackingTest, ACompletionSumsEveryStartOfTheLevelThenSendsTheMilestoneAndTheRevenue)
{
    // The clock runs 0 to 10 in the first start and 10 to 16 in the second. TREE is found at 0 and
    // ROOT at 15, so the durations are 0 and 15 - 0 = 15, and the level's duration is 10 + 6 = 16.
    Tracking::TrackGameStart(20, "EN_20", Language::EN);
    GameplayStats::WordFound("TREE", false);
    Advance(10);
    Tracking::TrackGameClosed(20, "EN_20", Language::EN);
    Tracking::TrackGameStart(20, "EN_20", Language::EN);
    Advance(5);
    GameplayStats::WordFound("ROOT", false);
    GameplayStats::IncreaseStat(GameplayStatsKeys::Hint3);
    Advance(1);
    // Seven ads are enough for the revenue event; the table in the next test shows that six are
    // not. The amount 0.5 is exact in a float, so it compares equal to the JSON number.
    AdsTracker::AdCount = 7;
    AdsTracker::TotalEarnedMoney = 0.5f;
    // Takes the start and close events out of the way, so that index 0 below is the completion.
    Events();

    Tracking::TrackPuzzleCompleted(20, "EN_20", Language::EN);
    auto events = Events();
    ASSERT_EQ(events.size(), 4u) << events.dump();
    const auto& completed = events[0]["params"];
    EXPECT_EQ(events[0]["name"], "puzzleCompleted");
    EXPECT_EQ(completed["wOrder"], "TREE|ROOT") << "the level's words, across its game starts";
    EXPECT_EQ(completed["wDuration"], "0|15") << "a word is timed from the word before, across game starts";
    EXPECT_EQ(completed["wordforms"], "2,0,0,0");
    EXPECT_EQ(completed["hints"], "0,0,1,0");
    EXPECT_EQ(completed["duration"], 16);
    // Completion clears the word lists of both the session and the level; otherwise a replay of
    // the level would begin with TREE and ROOT already in them.
    EXPECT_EQ(GameplayStats::GetWordFoundValue("which_word", "session", false), "");
    EXPECT_EQ(GameplayStats::GetWordFoundValue("which_word", "level", false), "");

    // The milestone goes out twice under one name: to the social sink with parameters and to the
    // cloud sink with an empty object.
    EXPECT_EQ(events[1], (json{{"sink", "social"},
                               {"name", "level_reached_20"},
                               {"params", {{"timestamp", Now + 16}, {"level", 20}, {"language", "EN"}}}}));
    EXPECT_EQ(events[2], (json{{"sink", "cloud"}, {"name", "level_reached_20"}, {"params", json::object()}}));
    EXPECT_EQ(events[3]["sink"], "social");
    EXPECT_EQ(events[3]["name"], "purchase");
    EXPECT_EQ(events[3]["purchase"], (json{{"amount", 0.5}, {"currency", "USD"}}));
    EXPECT_EQ(events[3]["params"]["amount"], 0.5);
    EXPECT_EQ(events[3]["params"]["mygame_packagename"], "app.tamarind.wordblocks");
    // Both totals start again once sent, so the same ads are not reported as revenue a second
    // time.
    EXPECT_EQ(AdsTracker::AdCount, 0);
    EXPECT_EQ(AdsTracker::TotalEarnedMoney, 0);
}

TEST_F(TrackingTest, OnlyTheMilestoneLevelsOfTheCampaignAndSevenAdsSendMore)
{
    struct Case {
        int level;
        float ads;
        // Names in the order sent. A milestone's name stands twice because two sinks receive it.
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {10, 0, {"puzzleCompleted", "level_reached_10", "level_reached_10"}},
        {15, 6, {"puzzleCompleted", "level_reached_15", "level_reached_15"}},
        {40, 0, {"puzzleCompleted", "level_reached_40", "level_reached_40"}},
        {50, 0, {"puzzleCompleted"}},
        {25, 7, {"puzzleCompleted", "purchase"}},
        {0, 0, {"puzzleCompleted"}},
    };
    for (const auto& c : cases) {
        // Set anew for each row, so a count left by the row before cannot decide this one.
        AdsTracker::AdCount = c.ads;
        Tracking::TrackPuzzleCompleted(c.level, fmt::format("EN_{}", c.level), Language::EN);
        std::vector<std::string> names;
        for (auto& e : Events()) names.push_back(e["name"]);
        EXPECT_EQ(names, c.names) << "level " << c.level;
    }
}

TEST_F(TrackingTest, AMatchCountsUnderItsHashAndHasNoMilestoneOrRevenue)
{
    // Level 20 is a milestone and 9 ads are more than the revenue event needs, so the mode alone
    // accounts for there being just two events.
    Bootstrap::GameMode = GameMode::MultiPlayer;
    auto match = Match(20);
    AdsTracker::AdCount = 9;
    Tracking::TrackGameStart(match);
    Tracking::TrackPuzzleCompleted(match);

    auto events = Events();
    ASSERT_EQ(events.size(), 2u) << events.dump();
    EXPECT_EQ(events[0]["name"], "gameStartMP");
    EXPECT_EQ(events[0]["params"]["hash"], "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(events[1]["name"], "puzzleCompletedMP");
    // The counter's key is built from the language and the puzzle hash, not from the level number
    // 20.
    EXPECT_EQ(Int("EN_9e107d9d372bb6826bd81d3542a419d6_game_start_counter"), 1);
    EXPECT_EQ(AdsTracker::AdCount, 9) << "the revenue waits for a campaign level";

    // The mini game starts under the hash and closes under the number.
    Bootstrap::GameMode = GameMode::MiniGame;
    Tracking::TrackGameStart(match);
    Tracking::TrackGameClosed(match);
    EXPECT_EQ(Events()[0]["name"], "gameStart");
    // The mini game's start adds to the counter that the match began, since language and hash are
    // the same: 1 + 1 = 2.
    EXPECT_EQ(Int("EN_9e107d9d372bb6826bd81d3542a419d6_game_start_counter"), 2);
}

TEST_F(TrackingTest, AGameThatCannotBeDescribedIsLoggedAndNotSent)
{
    Bootstrap::GameMode = GameMode::MultiPlayer;
    LevelInformation empty; // no puzzle, so no hash
    Tracking::TrackGameStart(empty);
    Tracking::TrackGameClosed(empty);
    Tracking::TrackPuzzleCompleted(empty);
    EXPECT_TRUE(Events().empty());
    // One error for each call, in call order, and each names the function that gave up.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("TrackGameStart"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("TrackGameClosed"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("TrackPuzzleCompleted"), std::string::npos) << errors[2];
}

TEST_F(TrackingTest, TheOtherEventsCarryTheirNamesAndParameters)
{
    // The calls that are given no language report the saved one, which is why DE appears in the
    // checks below. The level set download is passed FR and reports that instead.
    LS::Set(SKe::Language, Language::DE);
    WordQuizQuestion question{
        .QuestionNo = 7, .Question = "A ___ of tea", .CorrectAnswer = "cup", .WrongAnswer = "cap"};
    struct Case {
        std::function<void()> send;
        std::string name;
        // Every parameter the event carries, in the order sent; an extra or missing one fails the
        // comparison.
        std::vector<std::string> order;
        // Holds just the values worth checking, so a parameter can appear in order and not here.
        json checks;
    };
    // The trivia row captures question by reference, so question has to outlive this table.
    const Case cases[] = {
        {[] { Tracking::TrackLevelsetDownload(Language::FR, ""); },
         "levelsetDownload",
         {"timestamp", "language", "levelsetName"},
         {{"language", "FR"}, {"levelsetName", ""}, {"timestamp", Now}}},
        {[] { Tracking::TrackRateInAppStore(); }, "feedback", {"timestamp", "like"}, {{"like", true}}},
        {[] { Tracking::TrackFeedback("too hard"); },
         "feedback",
         {"timestamp", "feedbackText", "like"},
         {{"feedbackText", "too hard"}, {"like", false}}},
        {[&] { Tracking::TrackTrivia(question, 3, 1, false, true); },
         "triviaTrack",
         {"language", "question", "correctAnswer", "wrongAnswer", "questionNo", "userCorrectCount", "userWrongCount",
          "userAnsweredCorrectly", "usedSkipped"},
         {{"language", "DE"}, {"questionNo", 7}, {"userAnsweredCorrectly", false}, {"usedSkipped", true}}},
        {[] { Tracking::TrackOneWordChallenge(4, 55, "MOON", 30); },
         "oneWordChallenge",
         {"timestamp", "level", "duration", "word", "goldReward", "language"},
         {{"goldReward", 30}, {"language", "DE"}}},
        {[] { Tracking::TrackABTest("GoldAmount", 100); }, "ABTestTrack", {"type", "result"}, {{"result", 100}}},
        {[] { Tracking::TrackRewardedVideoFail(0, "no fill", 3); },
         "rewardedVideoFailedToShow",
         {"remainingSpin", "errorDesc", "errorCode", "isHundo"},
         {{"isHundo", true}}},
        {[] { Tracking::TrackTopUser(); },
         "topUser",
         {"result", "deviceId"},
         {{"deviceId", "0123456789abcdef0123456789abcdef"}}},
        {[] { Tracking::TrackCountry(Countries::EG); }, "trackCountry", {"language", "country"}, {{"country", "EG"}}},
        {[] { Tracking::TrackCountry(Countries::Asked); },
         "trackCountry",
         {"language", "country"},
         {{"country", "Asked"}}},
        {[] { Tracking::TrackAppOpenThroughNotification(); }, "notification_open", {"timestamp"}, json::object()},
        {[] { Tracking::TrackAdminOpen(); }, "adminOpen", {"language"}, {{"language", "DE"}}},
    };
    for (const auto& c : cases) {
        c.send();
        auto lines = Lines();
        ASSERT_FALSE(lines.empty());
        // The call has just written its event, so the last line is the one to look at, whatever
        // came before it.
        const auto& line = lines.back();
        EXPECT_EQ(line["sink"], "attribution");
        EXPECT_EQ(line["name"], c.name);
        std::vector<std::string> order;
        for (auto& [name, value] : line["params"].items()) order.push_back(name);
        EXPECT_EQ(order, c.order) << c.name;
        for (auto& [name, value] : c.checks.items())
            EXPECT_EQ(json(line["params"][name]), value) << c.name << " " << name;
    }
}

} // namespace
