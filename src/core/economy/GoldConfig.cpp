#include "core/economy/GoldConfig.h"

#include "core/state/CoreHooks.h"

namespace Tamarind {

int GoldConfig::LevelReward()
{
    const auto& hooks = CoreHooks::Current();
    int letters = hooks.LastPuzzleLetterCount ? hooks.LastPuzzleLetterCount() : 0;
    if (letters <= 0) return NoPuzzleReward;
    if (letters >= MinimumLetters) return RewardForLetters(letters);
    // Too few seed letters to judge by: count the wheel instead.
    auto wheel = hooks.WheelLetterCount ? hooks.WheelLetterCount() : std::nullopt;
    if (!wheel || *wheel < MinimumLetters) return NoWheelReward;
    return RewardForLetters(*wheel);
}

} // namespace Tamarind
