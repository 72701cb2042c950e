/*
 * Keeps play statistics as integers and "|"-joined lists in the preference store. Raising a
 * level's game start counter opens a fresh set of keys, because the counter's value is part of
 * each statistic's name; later counts go to that set until the counter rises again. Each word
 * tried raises one count and then passes through WordTrial, which times found words with an
 * in-memory tracker and appends the results to a session list and a level list. Readers either
 * take one game start, sum them all, or read a list and optionally empty it.
 */
#include "online/analytics/GameplayStats.h"

#include "core/language/Language.h"
#include "core/state/AppState.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LSh.h"
#include "core/storage/LocalStorageManager.h"
#include "engine/ui/RichText.h"
#include "online/analytics/GameplayStatsKeys.h"
#include "platform/Services.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tamarind::Services {

namespace {
using Store = LocalStorageManager;

DateTime Now()
{
    if (auto* services = Platform::Services::Current(); services && services->Clock)
        return DateTime::LocalNow(*services->Clock);
    return DateTime::LocalNow(Engine::SystemClock());
}

std::string LanguagePart() { return std::string(LanguageName(AS::Language)); }

double SecondsBetween(DateTime from, DateTime to)
{
    return static_cast<double>(to.Ticks() - from.Ticks()) / static_cast<double>(DateTime::TicksPerSecond);
}

// Counts decoded characters, not bytes, so a letter that takes two bytes in UTF-8 counts once.
std::size_t LetterCount(std::string_view text) { return Engine::DecodeUtf8(text).size(); }

std::vector<std::string> SplitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    // The bound includes text.size() so that the last word, which has no bar after it, ends the
    // loop cleanly: "AB|CD" is read from 0, then from 3, and stops at 6.
    while (start <= text.size()) {
        auto bar = text.find('|', start);
        if (bar == std::string::npos) bar = text.size();
        // An emptied list reads as no words, not as one empty word.
        if (bar > start) words.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    return words;
}

std::string Join(const std::vector<std::string>& words)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i) text += '|';
        text += words[i];
    }
    return text;
}

// Needs nine values, picked by position. For 5,1,2,3,1,0,0,0,90 the word counts are "5,1,2,3", the
// hints "1,0,0,0" and the duration 90, so reordering the key list would mislabel them.
StatsSummary Summarise(const std::vector<int>& values)
{
    // values in the order of GameplayStatsKeys::All.
    return StatsSummary{
        .Wordforms = fmt::format("{},{},{},{}", values[0], values[1], values[2], values[3]),
        .Hints = fmt::format("{},{},{},{}", values[4], values[5], values[6], values[7]),
        .Duration = values[8],
    };
}
} // namespace

std::string GameplayStats::GameStartCounterKey(const StatsLevel& level)
{
    return fmt::format("{}_{}_game_start_counter", LanguagePart(), level.Text());
}

// The game start number keeps the counts of each opening apart, so a new start begins at zero
// without any clearing and old ones can still be summed.
std::string GameplayStats::StatKey(const StatsLevel& level, int gameStart, std::string_view statName)
{
    return fmt::format("{}_{}_{}_{}", LanguagePart(), level.Text(), gameStart, statName);
}

std::string GameplayStats::UnmatchedWordsKey() { return LanguagePart() + "_unmatched_words_string"; }

std::string GameplayStats::WordFoundKey(std::string_view valueType, std::string_view metricType)
{
    // All multiplayer games share one set of lists whatever the language; other games have a set
    // per language.
    auto suffix = Bootstrap::IsMultiplayer() ? std::string(MultiplayerSuffix) : LanguagePart();
    return fmt::format("word_found_{}_{}_{}", valueType, metricType, suffix);
}

void GameplayStats::IncreaseGameStartCounter(const StatsLevel& level)
{
    auto [key, counter] = GetGameStartCounter(level);
    Store::SetInt(key, counter + 1, false);
    // This name carries no game start number, so each start overwrites the last one's time and
    // only the latest can still be timed.
    Store::SetDatetime(key + "start_ticks", Now(), false);
}

std::pair<std::string, int> GameplayStats::GetGameStartCounter(const StatsLevel& level)
{
    auto key = GameStartCounterKey(level);
    int counter = Store::GetInt(key, 0);
    return {std::move(key), counter};
}

// The count lands in the start that the counter names now, so IncreaseGameStartCounter has to come
// first. Before any start the number is 0, which GetCumulativeStats does not sum.
void GameplayStats::IncreaseStat(std::string_view statName)
{
    StatsLevel level(LSh::CurrentLevel());
    AddStat(level, GetGameStartCounter(level).second, statName, 1);
}

// Measures from the start each time and replaces the stored value, so repeated calls do not add
// up. Fractions are dropped: 59.9 seconds is stored as 59.
int GameplayStats::UpdateDuration(const StatsLevel& level)
{
    auto [key, counter] = GetGameStartCounter(level);
    auto started = Store::GetDatetime(key + "start_ticks", DateTime::MinValue());
    int seconds = 0;
    // A start in the future (the clock was set back) counts as none.
    if (started != DateTime::MinValue()) seconds = std::max(0, static_cast<int>(SecondsBetween(started, Now())));
    Store::SetInt(StatKey(level, counter, GameplayStatsKeys::Duration), seconds, false);
    return seconds;
}

// Duration is whatever UpdateDuration last stored for this start, so call that first when a
// current figure is needed.
StatsSummary GameplayStats::GetCurrentStats(const StatsLevel& level)
{
    int gameStart = GetGameStartCounter(level).second;
    std::vector<int> values;
    for (auto* name : GameplayStatsKeys::All) values.push_back(GetStat(level, gameStart, name));
    return Summarise(values);
}

StatsSummary GameplayStats::GetCumulativeStats(const StatsLevel& level)
{
    int counter = GetGameStartCounter(level).second;
    std::vector<int> values(std::size(GameplayStatsKeys::All), 0);
    // Starts are numbered from 1 because the counter is raised before it is used. Durations are
    // summed as well: starts of 40 and 25 seconds give 65.
    for (int gameStart = 1; gameStart <= counter; ++gameStart)
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] += GetStat(level, gameStart, GameplayStatsKeys::All[i]);
    return Summarise(values);
}

int GameplayStats::GetStat(const StatsLevel& level, int gameStart, std::string_view statName)
{
    return Store::GetInt(StatKey(level, gameStart, statName), 0);
}

void GameplayStats::AddStat(const StatsLevel& level, int gameStart, std::string_view statName, int amount)
{
    auto key = StatKey(level, gameStart, statName);
    Store::SetInt(key, Store::GetInt(key, 0) + amount, false);
}

void GameplayStats::WordFound(std::string word, bool isSecret)
{
    // The star marks a secret word in the stored word list only; it counts as a match like any
    // other.
    if (isSecret) word += '*';
    IncreaseStat(GameplayStatsKeys::MatchCount);
    WordTrial(&word);
}

void GameplayStats::WordDuplicate()
{
    IncreaseStat(GameplayStatsKeys::RepeatCount);
    // No word is passed, so the try is counted but the timing towards the next found word goes on.
    WordTrial(nullptr);
}

void GameplayStats::WordNotExists(const std::string& word)
{
    IncreaseStat(GameplayStatsKeys::NoMatchCount);
    // Shorter words still count as a miss and as a try; they are just left out of the list. A word
    // already listed is not added twice.
    if (LetterCount(word) >= MinUnmatchedWordLength) {
        auto words = SplitWords(Store::GetString(UnmatchedWordsKey(), ""));
        if (std::find(words.begin(), words.end(), word) == words.end()) {
            words.push_back(word);
            Store::SetString(UnmatchedWordsKey(), Join(words), false);
        }
    }
    WordTrial(nullptr);
}

std::string GameplayStats::GetUnmatchedWords(bool flush)
{
    auto words = SplitWords(Store::GetString(UnmatchedWordsKey(), ""));
    auto text = Join(words);
    // The bars count towards the limit. A text of 355 letters ending in "|ABCD" loses that word
    // and its bar and fits at 350.
    while (LetterCount(text) > MaxUnmatchedLength && !words.empty()) {
        words.pop_back();
        text = Join(words);
    }
    // Empties the whole stored list, including words that were cut from the returned text.
    if (flush) Store::SetString(UnmatchedWordsKey(), "", false);
    return text;
}

std::string GameplayStats::GetWordFoundValue(std::string_view valueType, std::string_view metricType, bool flush)
{
    auto key = WordFoundKey(valueType, metricType);
    auto value = Store::GetString(key, "");
    // Clears one list of one metric type, so emptying the session copy leaves the level copy in
    // place.
    if (flush) Store::SetString(key, "", false);
    return value;
}

void GameplayStats::ResetSessionForWordFound()
{
    for (auto* valueType : {"duration", "trial_count", "which_word"})
        Store::SetString(WordFoundKey(valueType, "session"), "", false);
}

void GameplayStats::ForgetWordTracker()
{
    // The minimum date stands for a tracker that is not running; the next WordTrial sees it and
    // starts one.
    trackerStartedAt = DateTime::MinValue();
    trialCount = 0;
}

void GameplayStats::RestartTracker()
{
    trackerStartedAt = Now();
    trialCount = 0;
}

// Both lists get each value because they are emptied at different times. WordTrial appends one
// entry to each value type, so entry n of the durations, tries and words belongs to the same found
// word.
void GameplayStats::Append(std::string_view valueType, const std::string& value)
{
    for (auto* metricType : {"session", "level"}) {
        auto key = WordFoundKey(valueType, metricType);
        auto stored = Store::GetString(key, "");
        Store::SetString(key, stored.empty() ? value : stored + "|" + value, false);
    }
}

// Two misses and then a find 7.5 seconds after the tracker started append 8, 3 and the word, and
// the tracker begins again from zero. A find 6.5 seconds in would append 6. When the very first
// try is a find, its time is about 0 because the tracker starts right here.
void GameplayStats::WordTrial(const std::string* word)
{
    // Not restarted at a level start: the first word of a level is timed
    // from the word before it, or from the first try of this run.
    if (trackerStartedAt == DateTime::MinValue()) RestartTracker();
    ++trialCount;
    if (!word) return;
    // Halves round to the even number.
    auto seconds = static_cast<long long>(std::nearbyint(SecondsBetween(trackerStartedAt, Now())));
    Append("duration", std::to_string(seconds));
    Append("trial_count", std::to_string(trialCount));
    Append("which_word", *word);
    RestartTracker();
}

} // namespace Tamarind::Services
