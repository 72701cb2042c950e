/*
 * Checks how play is turned into stored counters, word lists and durations. Counts go under keys
 * built from language, level and the number of the game start, so each opening has its own set and
 * the level's figures are their sum. Word timings and tries are kept apart from them, as
 * bar-separated lists with one scope for the session and one for the level. The tests act through
 * GameplayStats, move the virtual clock, and compare both the getters and the raw stored keys,
 * whose exact spelling is part of what is tested.
 */
#include "AnalyticsFixture.h"

#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "online/analytics/GameplayStatsKeys.h"

#include <fmt/format.h>

using namespace Tamarind;
using namespace Tamarind::Services;
using Keys = GameplayStatsKeys;

namespace {

class GameplayStatsTest : public Tests::AnalyticsFixture {
protected:
    // WordFound, WordNotExists and IncreaseStat take no level. They read the stored one, which is
    // why the keys below begin with EN_12.
    GameplayStatsTest() { LS::Set(SKe::Level, 12); }
};

TEST_F(GameplayStatsTest, EachOpeningIsAGameStartWithItsOwnCountsAndTheLevelSumsThem)
{
    // Raises the counter to 1, and that number becomes part of every key written until the next
    // start: EN_12_1_match_count, then EN_12_2_match_count.
    GameplayStats::IncreaseGameStartCounter(12);
    GameplayStats::WordFound("TREE", false);
    GameplayStats::WordNotExists("XQZ");
    GameplayStats::IncreaseStat(Keys::Hint1);
    Advance(40);
    EXPECT_EQ(GameplayStats::UpdateDuration(12), 40);

    GameplayStats::IncreaseGameStartCounter(12);
    GameplayStats::WordFound("LEAF", false);
    GameplayStats::WordFound("ROOT", false);
    GameplayStats::WordDuplicate();
    GameplayStats::IncreaseStat(Keys::Hint3);
    GameplayStats::IncreaseStat(Keys::Hint3);
    Advance(25.9);

    // The stored names, as analytics tools read them back.
    EXPECT_EQ(Int("EN_12_game_start_counter"), 2);
    EXPECT_EQ(Int("EN_12_1_match_count"), 1);
    EXPECT_EQ(Int("EN_12_2_match_count"), 2);
    EXPECT_EQ(Int("EN_12_2_hint3"), 2);
    EXPECT_EQ(Int("EN_12_1_duration"), 40);
    // The tick key is the counter's key with the suffix joined on directly, without an underscore.
    // Stored games hold this spelling, so a change would lose their start time.
    EXPECT_NE(Text("EN_12_game_start_counterstart_ticks"), "<none>");

    auto current = GameplayStats::GetCurrentStats(12);
    // The first figure is words found, the third duplicates and the fourth misses. The second
    // start had two finds and one duplicate; the miss on XQZ belongs to the first start and does
    // not show here.
    EXPECT_EQ(current.Wordforms, "2,0,1,0");
    EXPECT_EQ(current.Hints, "0,0,2,0");
    EXPECT_EQ(current.Duration, 0) << "the second start's duration is not stored yet";

    EXPECT_EQ(GameplayStats::UpdateDuration(12), 25) << "whole seconds, truncated";
    auto level = GameplayStats::GetCumulativeStats(12);
    // Summed over both starts: 1 + 2 found, 0 + 1 duplicates, 1 + 0 misses. The duration is 40 +
    // 25 = 65, added from values already truncated.
    EXPECT_EQ(level.Wordforms, "3,0,1,1");
    EXPECT_EQ(level.Hints, "1,0,2,0");
    EXPECT_EQ(level.Duration, 65);

    // Another language keeps counts of its own.
    AS::Language = Language::DE;
    // The pair holds the key and its count. Asking under another language builds a new key, which
    // has no count yet.
    EXPECT_EQ(GameplayStats::GetGameStartCounter(12).second, 0);
    EXPECT_EQ(GameplayStats::GetGameStartCounter(12).first, "DE_12_game_start_counter");
}

TEST_F(GameplayStatsTest, ADurationWithoutAKnownStartIsZero)
{
    // The text overload puts the language before whatever it is given, hence EN_EN_3. With no
    // start recorded the start number is 0, and a zero is really stored, since a missing key would
    // read as -1.
    EXPECT_EQ(GameplayStats::UpdateDuration("EN_3"), 0);
    EXPECT_EQ(Int("EN_EN_3_0_duration"), 0);

    GameplayStats::IncreaseGameStartCounter(3);
    // The start now lies an hour ahead of the clock. The difference would be -3600 seconds and is
    // held at zero.
    clock.SetWall(clock.WallNow() - std::chrono::hours(1)); // the clock was set back
    EXPECT_EQ(GameplayStats::UpdateDuration(3), 0);

    // A start time that cannot be parsed counts as unknown and gives zero instead of an error.
    LocalStorageManager::SetString("EN_3_game_start_counterstart_ticks", "not ticks", false);
    EXPECT_EQ(GameplayStats::UpdateDuration(3), 0);
}

TEST_F(GameplayStatsTest, FoundWordsAreTimedFromTheWordBeforeAndCountTheirTries)
{
    // Each row gives the wait before a word is found and the misses before it. The tries are the
    // misses plus the find itself, so 3 misses give "4".
    struct Case {
        double seconds;
        int misses;
        std::string duration;
        std::string trials;
    };
    // The tracker starts at the first try of the run; halves go to the even number.
    const Case cases[] = {{7.6, 3, "8", "4"}, {2.5, 0, "2", "1"}, {3.5, 1, "4", "2"}, {0.4, 0, "0", "1"}};
    // This miss is already one of the first row's three, so the loop below adds only two more for
    // that row.
    GameplayStats::WordNotExists("AB"); // the first try starts the tracker
    std::string durations, trials, words;
    bool first = true;
    for (const auto& c : cases) {
        for (int i = first ? 1 : 0; i < c.misses; ++i) GameplayStats::WordDuplicate();
        Advance(c.seconds);
        GameplayStats::WordFound("WORD", false);
        // Builds the expected list the way the statistics do, with a bar between values and none
        // in front: the durations end as 8|2|4|0 and the tries as 4|1|2|1.
        auto add = [&](std::string& list, const std::string& value) { list += (list.empty() ? "" : "|") + value; };
        add(durations, c.duration);
        add(trials, c.trials);
        add(words, "WORD");
        first = false;
    }
    EXPECT_EQ(GameplayStats::GetWordFoundValue("duration", "session", false), durations);
    EXPECT_EQ(GameplayStats::GetWordFoundValue("trial_count", "session", false), trials);
    EXPECT_EQ(GameplayStats::GetWordFoundValue("which_word", "level", false), words);
    EXPECT_EQ(Text("word_found_trial_count_level_EN"), trials);

    // A true second argument puts a star behind the word in the list.
    GameplayStats::WordFound("STAR", true);
    EXPECT_EQ(GameplayStats::GetWordFoundValue("which_word", "level", false), words + "|STAR*");

    // A game close ends the session's values; the level's stay until completion.
    GameplayStats::ResetSessionForWordFound();
    EXPECT_EQ(GameplayStats::GetWordFoundValue("which_word", "session", false), "");
    // The last argument flushes: this call still returns the whole list and empties it, so the
    // same question on the next line gets an empty text.
    EXPECT_EQ(GameplayStats::GetWordFoundValue("which_word", "level", true), words + "|STAR*");
    EXPECT_EQ(GameplayStats::GetWordFoundValue("which_word", "level", false), "");
    EXPECT_EQ(GameplayStats::WordFoundTrialCount(), 0);
}

TEST_F(GameplayStatsTest, UnmatchedWordsAreKeptOnceAndCutFromTheEnd)
{
    GameplayStats::WordNotExists("AB"); // too short
    GameplayStats::WordNotExists("ÄÖÜ"); // three letters, six bytes
    GameplayStats::WordNotExists("ÄÖÜ");
    EXPECT_EQ(GameplayStats::GetUnmatchedWords(true), "ÄÖÜ");
    // No game start was counted in this test, so the start number in the key is 0.
    EXPECT_EQ(Int("EN_12_0_no_match_count"), 3) << "every miss counts, kept in the list or not";

    // After a flush the list starts again without an empty first word.
    for (int i = 0; i < 40; ++i) GameplayStats::WordNotExists(fmt::format("WORD{:05}", i));
    EXPECT_EQ(Text("EN_unmatched_words_string").substr(0, 10), "WORD00000|");
    auto cut = GameplayStats::GetUnmatchedWords(false);
    // 35 * 9 letters and 34 bars make 349; a 36th word would bring it to 359. The cut falls
    // between words, and the oldest are the ones kept.
    EXPECT_EQ(cut.size(), 349u) << "35 words of 9 letters and their bars";
    EXPECT_EQ(cut.substr(cut.size() - 9), "WORD00034");
    EXPECT_EQ(Text("EN_unmatched_words_string").size(), 399u) << "reading without flush keeps the whole list";
}

TEST_F(GameplayStatsTest, InAMatchTheWordTimesGoApartWhileTheCountsStayWithTheCampaignLevel)
{
    Bootstrap::GameMode = GameMode::MultiPlayer;
    GameplayStats::IncreaseGameStartCounter(12);
    GameplayStats::WordFound("RIVER", false);
    // In a match the word lists carry MULTIPLAYER where the language would stand, so match times
    // never mix with those of the campaign.
    EXPECT_EQ(Text("word_found_which_word_session_MULTIPLAYER"), "RIVER");
    EXPECT_EQ(Text("word_found_which_word_session_EN"), "<none>");
    EXPECT_EQ(Int("EN_12_1_match_count"), 1);
}

} // namespace
