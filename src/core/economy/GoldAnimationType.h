#pragma once
// How the gold counter shows a gain. The gain itself is stored before any
// animation starts, whichever is chosen.

namespace Tamarind {

enum class GoldAnimationType {
    NoAnimation = 0,             // the counter shows the new balance at once
    LevelComplete = 1,           // "+N", then the new balance
    LevelCompleteWithReward = 2, // as LevelComplete
    FlyingGems = 3,              // gem pictures fly into the coin icon, then "+N"
};

} // namespace Tamarind
