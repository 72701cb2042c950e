#pragma once
// Counted events, stored by LS::AddEvent under "GameEvent__" and the member
// name as a count.

#include <string>

namespace Tamarind {

enum class GameEvent : int {
    FirstExtraWord = 0,
    ThirdTutorialCompleted = 1,
    FourthTutorialCompleted = 2,
    FifthTutorialCompleted = 3,
    FirstCardUnlocked = 4,
    TutorialCompleted = 5,
    RespondedToAskForRating = 6,
    SeenCardDownloadInfo = 7,
    MultiplayerFirstGameStart = 8,
    MultiplayerFirstGamePlay = 9,
};

// The member name; a value outside the enum gives its number.
std::string GameEventName(GameEvent gameEvent);

} // namespace Tamarind
