#pragma once
// GoldConfig: the gold a finished crossword level would be worth, by the
// size of its letter set. Nothing pays it at present (a finished campaign
// level pays no gold); it is kept for the crossword campaign.
//
// The crossword board lives above this room, so what it knows arrives
// through CoreHooks; until they are connected there is no puzzle.

namespace Tamarind {

class GoldConfig {
public:
    static constexpr int MinimumLetters = 3;
    static constexpr int GoldPerExtraLetter = 5;
    static constexpr int BaseReward = 5;
    static constexpr int NoPuzzleReward = 5;
    static constexpr int NoWheelReward = 50;

    static int LevelReward();
    // 5 for three letters and 5 more for each letter after.
    static int RewardForLetters(int letters) { return GoldPerExtraLetter * (letters - MinimumLetters) + BaseReward; }
};

} // namespace Tamarind
