#pragma once
// GameplayStats: what the player does in a level, counted per language, per
// level and per game start (every opening of a level is a new game start),
// and how long and how many tries each found word took. The analytics
// events read it: a game close reports the current game start, a completion
// sums every game start of the level.
//
// Everything lives in the preference store under names of its own, outside
// the key catalogue, so the counts survive a restart; the language part of a
// name is the application-state language. Only the word tracker's start and
// tries are kept in memory. Main thread only.

#include "core/time/DateTime.h"

#include <string>
#include <string_view>
#include <utility>

namespace Tamarind::Services {

// A level as the statistics name it: its number, or a level hash.
class StatsLevel {
public:
    StatsLevel(int levelNumber) : text(std::to_string(levelNumber)) {}
    StatsLevel(std::string levelHash) : text(std::move(levelHash)) {}
    StatsLevel(const char* levelHash) : text(levelHash ? levelHash : "") {}
    const std::string& Text() const { return text; }

private:
    std::string text;
};

// The statistics of one game start or of a level, as the events send them.
struct StatsSummary {
    std::string Wordforms; // match, bonus, repeat and no-match counts, joined by ","
    std::string Hints;     // hint1 to hint4, joined by ","
    int Duration = 0;      // seconds
};

class GameplayStats {
public:
    static constexpr const char* MultiplayerSuffix = "MULTIPLAYER";
    static constexpr std::size_t MaxUnmatchedLength = 350;
    static constexpr std::size_t MinUnmatchedWordLength = 3;

    // Counters and durations.
    static void IncreaseGameStartCounter(const StatsLevel& level);
    // The counter's stored name and its value.
    static std::pair<std::string, int> GetGameStartCounter(const StatsLevel& level);
    // One more of statName in the latest game start of the stored current
    // level (its number, whatever the game mode).
    static void IncreaseStat(std::string_view statName);
    // Seconds since the latest game start of the level began (0 when its
    // start is unknown), stored as that start's "duration".
    static int UpdateDuration(const StatsLevel& level);
    static StatsSummary GetCurrentStats(const StatsLevel& level);
    static StatsSummary GetCumulativeStats(const StatsLevel& level);

    // Words.
    static void WordFound(std::string word, bool isSecret);
    static void WordDuplicate();
    static void WordNotExists(const std::string& word);
    // The words that matched nothing, cut to MaxUnmatchedLength letters by
    // dropping words from the end; flush empties the stored list.
    static std::string GetUnmatchedWords(bool flush);
    // valueType "duration", "trial_count" or "which_word"; metricType
    // "session" or "level". "" when nothing is stored.
    static std::string GetWordFoundValue(std::string_view valueType, std::string_view metricType, bool flush);
    static void ResetSessionForWordFound();

    static DateTime WordFoundTrackerStartedAt() { return trackerStartedAt; }
    static int WordFoundTrialCount() { return trialCount; }
    // Forgets the tracker, as a new run of the app starts with it.
    static void ForgetWordTracker();

    // Stored names.
    static std::string GameStartCounterKey(const StatsLevel& level);
    static std::string StatKey(const StatsLevel& level, int gameStart, std::string_view statName);
    static std::string UnmatchedWordsKey();
    static std::string WordFoundKey(std::string_view valueType, std::string_view metricType);

private:
    static void WordTrial(const std::string* word);
    static void RestartTracker();
    static int GetStat(const StatsLevel& level, int gameStart, std::string_view statName);
    static void AddStat(const StatsLevel& level, int gameStart, std::string_view statName, int amount);
    static void Append(std::string_view valueType, const std::string& value);

    static inline DateTime trackerStartedAt;
    static inline int trialCount = 0;
};

} // namespace Tamarind::Services
