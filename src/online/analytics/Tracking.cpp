// The events of a game on either board: its start, its interruption, its
// completion, and the milestone and revenue events that follow a completion.
#include "online/analytics/Tracking.h"

#include "content/crossword/LevelInformation.h"
#include "core/common/Common.h"
#include "core/economy/Wallet.h"
#include "core/errors/DescriptiveError.h"
#include "core/state/AppState.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LSh.h"
#include "online/ads/AdsTracker.h"
#include "online/analytics/AdsTracking.h"
#include "online/analytics/GameplayStats.h"
#include "platform/Analytics.h"
#include "platform/Services.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Tamarind::Services {

namespace {
using Table = Tracking::Table;

// One played level as the events name it; key is its statistics' level.
struct Game {
    int Level = 0;
    std::string Hash;
    Language GameLanguage = Language::AZ;
    // The statistics are looked up by this text, so an event finds only the counts stored under
    // the same number or hash.
    StatsLevel Key;
    bool Multiplayer = false;
};

// A missing puzzle throws instead of giving an empty hash; the public crossword methods catch and
// log it.
std::string PuzzleHash(const LevelInformation& level)
{
    if (!level.Puzzle()) throw std::logic_error("the level has no puzzle to take its hash from");
    return level.Puzzle()->LevelHash;
}

// A crossword game starts under its number in single-player mode and under
// its hash otherwise; it is closed and completed under its hash in a match
// and under its number otherwise.
Game CrosswordGame(const LevelInformation& level, bool forStart)
{
    // Read even when the key will be the number, since the event head carries the hash too. A
    // level without a puzzle therefore fails in every mode.
    auto hash = PuzzleHash(level);
    bool byNumber = forStart ? Bootstrap::IsSinglePlayer() : !Bootstrap::IsMultiplayer();
    StatsLevel key = byNumber ? StatsLevel(level.LevelId()) : StatsLevel(hash);
    return Game{level.LevelId(), hash, level.Language(), std::move(key), Bootstrap::IsMultiplayer()};
}

// The blocks board counts its words under the level number (see
// GameplayStats::IncreaseStat), so its events read the statistics there too.
Game BlocksGame(int levelId, const std::string& levelHash, Language language)
{
    // Never marked as multiplayer, so blocks events keep their plain names.
    return Game{levelId, levelHash, language, StatsLevel(levelId), false};
}

Table Head(const Game& game)
{
    return Table{{"timestamp", Common::Timestamp()},
                 {"hash", game.Hash},
                 {"level", game.Level},
                 {"language", LanguageName(game.GameLanguage)}};
}

void AddWallet(Table& table)
{
    table["currentGold"] = LSh::CurrentGoldAmount();
    table["totalPowerup"] = Wallet::TotalPowerUpAmount();
}

// Reading also empties the lists, so a found word is reported once per metric type. A close takes
// the session lists and leaves the level lists to build up until the completion.
void AddWordTiming(Table& table, const char* metricType)
{
    table["wDuration"] = GameplayStats::GetWordFoundValue("duration", metricType, true);
    table["wTrialCount"] = GameplayStats::GetWordFoundValue("trial_count", metricType, true);
    table["wOrder"] = GameplayStats::GetWordFoundValue("which_word", metricType, true);
}

void AddStats(Table& table, const StatsSummary& stats)
{
    table["wordforms"] = stats.Wordforms;
    table["hints"] = stats.Hints;
    table["duration"] = stats.Duration;
}

// "gameStart" becomes "gameStartMP" in a match.
std::string EventName(const char* name, bool multiplayer) { return multiplayer ? fmt::format("{}MP", name) : name; }

void GameStart(const Game& game)
{
    try {
        // Raised before the event is built, so the new start has its own set of counts even if
        // building or sending the event then fails.
        GameplayStats::IncreaseGameStartCounter(game.Key);
        auto table = Head(game);
        AddWallet(table);
        AdsTracking::AddAdData(table);
        Tracking::SendAttributionEvent(EventName("gameStart", game.Multiplayer), table);
    } catch (...) {
        DescriptiveError::Log(std::current_exception(), "TrackGameStart");
    }
}

void GameClosed(const Game& game)
{
    try {
        auto table = Head(game);
        AddWordTiming(table, "session");
        AddWallet(table);
        AddStats(table, GameplayStats::GetCurrentStats(game.Key));
        // Replaces the duration that AddStats has just copied from the store, which was written
        // before this moment, with the seconds up to now, and stores them too.
        table["duration"] = GameplayStats::UpdateDuration(game.Key);
        AdsTracking::AddAdData(table);
        Tracking::SendAttributionEvent(EventName("gameClosed", game.Multiplayer), table);
    } catch (...) {
        DescriptiveError::Log(std::current_exception(), "TrackGameClosed");
    }
}

// True when the event was sent.
bool PuzzleCompleted(const Game& game)
{
    try {
        auto table = Head(game);
        AddWordTiming(table, "level");
        // The level lists just sent already hold this session's words. Left in place, the session
        // lists would report them again at the next close.
        GameplayStats::ResetSessionForWordFound();
        // Has to come before the sum below, which reads stored durations. With 40 seconds from an
        // earlier start and 25 in this one, the event then says 65.
        GameplayStats::UpdateDuration(game.Key);
        AddWallet(table);
        // A failure here sends the event without its statistics fields instead of losing it.
        try {
            AddStats(table, GameplayStats::GetCumulativeStats(game.Key));
        } catch (...) {
            // The completion matters more than its statistics.
        }
        AdsTracking::AddAdData(table);
        Tracking::SendAttributionEvent(EventName("puzzleCompleted", game.Multiplayer), table);
        // Also reached when no attribution sink is installed, so the events that follow a
        // completion do not depend on that service.
        return true;
    } catch (...) {
        DescriptiveError::Log(std::current_exception(), "TrackPuzzleCompleted");
        return false;
    }
}

// The member pointer picks which service to fetch. Null means that there are no services or that
// this one is not set, and each caller tests for it.
Platform::AnalyticsSink* Sink(std::unique_ptr<Platform::AnalyticsSink> Platform::Services::* which)
{
    auto* services = Platform::Services::Current();
    return services ? (services->*which).get() : nullptr;
}
} // namespace

// Without a sink the event is dropped quietly. An exception from the sink passes to the caller,
// which logs it.
void Tracking::SendAttributionEvent(std::string_view name, const Table& table)
{
    if (auto* sink = Sink(&Platform::Services::AttributionEvents)) sink->LogEvent(name, table);
}

void Tracking::TrackGameStart(const LevelInformation& level)
{
    // CrosswordGame runs before GameStart enters its own try block, so a missing puzzle has to be
    // caught here to keep it from reaching the game.
    try {
        GameStart(CrosswordGame(level, true));
    } catch (...) {
        DescriptiveError::Log(std::current_exception(), "TrackGameStart");
    }
}

void Tracking::TrackGameStart(int levelId, const std::string& levelHash, Language language)
{
    GameStart(BlocksGame(levelId, levelHash, language));
}

void Tracking::TrackGameClosed(const LevelInformation& level)
{
    try {
        GameClosed(CrosswordGame(level, false));
    } catch (...) {
        DescriptiveError::Log(std::current_exception(), "TrackGameClosed");
    }
}

void Tracking::TrackGameClosed(int levelId, const std::string& levelHash, Language language)
{
    GameClosed(BlocksGame(levelId, levelHash, language));
}

void Tracking::TrackPuzzleCompleted(const LevelInformation& level)
{
    try {
        // The milestone follows only a completion that went through without an exception. The
        // earned-money event is left to the blocks overload.
        if (PuzzleCompleted(CrosswordGame(level, false))) TrackLevelReach(level);
    } catch (...) {
        DescriptiveError::Log(std::current_exception(), "TrackPuzzleCompleted");
    }
}

void Tracking::TrackPuzzleCompleted(int levelId, const std::string& levelHash, Language language)
{
    if (!PuzzleCompleted(BlocksGame(levelId, levelHash, language))) return;
    TrackLevelReach(levelId, language);
    TrackEarnedMoney(levelId, language);
}

bool Tracking::IsMilestoneLevel(int level)
{
    return level == 10 || level == 15 || level == 20 || level == 30 || level == 40;
}

void Tracking::TrackLevelReach(const LevelInformation& level) { TrackLevelReach(level.LevelId(), level.Language()); }

void Tracking::TrackLevelReach(int levelId, Language language)
{
    // In single-player mode level 20 sends "level_reached_20", while level 21 sends nothing.
    if (!Bootstrap::IsSinglePlayer() || levelId == 0 || !IsMilestoneLevel(levelId)) return;
    auto name = fmt::format("level_reached_{}", levelId);
    // Either service failing leaves the other one its event.
    try {
        if (auto* social = Sink(&Platform::Services::SocialEvents))
            social->LogEvent(
                name,
                Table{{"timestamp", Common::Timestamp()}, {"level", levelId}, {"language", LanguageName(language)}});
    } catch (...) {}
    try {
        // This service gets the name alone, which already contains the level number.
        if (auto* cloud = Sink(&Platform::Services::CloudEvents)) cloud->LogEvent(name);
    } catch (...) {}
}

void Tracking::TrackEarnedMoney(int levelId, Language language)
{
    try {
        if (!AdsTracker::ShouldFlushFacebook()) return;
        // Read once, so the purchase and its table carry the same amount.
        double amount = AdsTracker::TotalEarnedMoney;
        Table table{{"timestamp", Common::Timestamp()},
                    {"level", levelId},
                    {"amount", amount},
                    {"language", LanguageName(language)},
                    {"mygame_packagename", AC::PackageName}};
        if (auto* social = Sink(&Platform::Services::SocialEvents)) social->LogPurchase(amount, RevenueCurrency, table);
        // Comes after the purchase call: if that throws, the flush is skipped and the amount is
        // not cleared for an event that failed.
        AdsTracker::FlushFacebook();
    } catch (...) {}
}

} // namespace Tamarind::Services
