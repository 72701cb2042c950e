#pragma once
// GoldConfig: the gold a finished crossword level would be worth, by the
// size of its letter set. Nothing pays it at present (a finished campaign
// level pays no gold); it is kept for the crossword campaign.
//
// The crossword board lives above this room, so what it knows arrives
// through hooks that the app connects; until then they report no puzzle.

#include <functional>
#include <optional>

namespace Tamarind {

class GoldConfig {
public:
    static constexpr int MinimumLetters = 3;
    static constexpr int GoldPerExtraLetter = 5;
    static constexpr int BaseReward = 5;
    static constexpr int NoPuzzleReward = 5;
    static constexpr int NoWheelReward = 50;

    // Seed letters of the last single-player crossword; 0 without one.
    static inline std::function<int()> LastPuzzleLetterCount = [] { return 0; };
    // Letters on the board's letter wheel; none when the wheel cannot be found.
    static inline std::function<std::optional<int>()> WheelLetterCount = [] { return std::optional<int>(); };

    static int LevelReward();
    // 5 for three letters and 5 more for each letter after.
    static int RewardForLetters(int letters) { return GoldPerExtraLetter * (letters - MinimumLetters) + BaseReward; }
};

} // namespace Tamarind
