#include "core/economy/GoldConfig.h"

namespace Tamarind {

int GoldConfig::LevelReward()
{
    int letters = LastPuzzleLetterCount ? LastPuzzleLetterCount() : 0;
    if (letters <= 0) return NoPuzzleReward;
    if (letters >= MinimumLetters) return RewardForLetters(letters);
    // Too few seed letters to judge by: count the wheel instead.
    auto wheel = WheelLetterCount ? WheelLetterCount() : std::nullopt;
    if (!wheel || *wheel < MinimumLetters) return NoWheelReward;
    return RewardForLetters(*wheel);
}

} // namespace Tamarind
