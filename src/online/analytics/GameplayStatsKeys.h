#pragma once
// The names of the per-game-start statistics that GameplayStats keeps and
// the analytics events report. They are part of the stored keys, so they
// never change.

namespace Tamarind::Services {

struct GameplayStatsKeys {
    static constexpr const char* MatchCount = "match_count";     // a new level word or secret word
    static constexpr const char* BonusCount = "bonus_count";     // a new bonus word of the crossword board
    static constexpr const char* RepeatCount = "repeat_count";   // a word found before
    static constexpr const char* NoMatchCount = "no_match_count"; // a word that matches nothing
    static constexpr const char* Hint1 = "hint1";                 // crossword hint; blocks first hint
    static constexpr const char* Hint2 = "hint2";                 // blocks second hint
    static constexpr const char* Hint3 = "hint3";                 // crossword wand; blocks shuffle
    static constexpr const char* Hint4 = "hint4";                 // nothing raises it
    static constexpr const char* Duration = "duration";           // seconds of the game start

    static constexpr const char* All[] = {MatchCount, BonusCount, RepeatCount, NoMatchCount, Hint1,
                                          Hint2,      Hint3,      Hint4,       Duration};
};

} // namespace Tamarind::Services
