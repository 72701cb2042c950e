#pragma once
// One-way progress marks, stored by LS::Milestone under
// "GameMilestone__" and the member name. Nothing clears one.

#include <string>

namespace Tamarind {

enum class Milestone : int {
    GameInstalled = 0,
    GameConfigured = 1,
    GameInitialized = 2,
    TermsAndConditionsAccepted = 3,
    FirstLanguageSelected = 4,
    GameplayTutorialCompleted = 5,
    ShuffleTutorialCompleted = 6,
    HintTutorialCompleted = 7,
    Hint2TutorialCompleted = 8,
    WandTutorialCompleted = 9,
    FirstBonusWordFound = 10,
    UsernameChanged = 11,
    ChallengeWinned = 12,
    RemoteProgressCreated = 13,
    WelcomeGiftCompleted = 14,
};

// The member name; a value outside the enum gives its number.
std::string MilestoneName(Milestone milestone);

} // namespace Tamarind
