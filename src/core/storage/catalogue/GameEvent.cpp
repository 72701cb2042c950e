/*
 * Turns an event into the text that completes its storage name, by using its number as a table
 * index.
 */
#include "core/storage/catalogue/GameEvent.h"

#include <array>
#include <string_view>

namespace Tamarind {

std::string GameEventName(GameEvent gameEvent)
{
    // Slot order must match the enum's numbers: 4 gives FirstCardUnlocked. Renaming an entry
    // separates it from counts already stored.
    static constexpr std::array<std::string_view, 10> Names = {
        "FirstExtraWord",          "ThirdTutorialCompleted", "FourthTutorialCompleted",
        "FifthTutorialCompleted",  "FirstCardUnlocked",      "TutorialCompleted",
        "RespondedToAskForRating", "SeenCardDownloadInfo",   "MultiplayerFirstGameStart",
        "MultiplayerFirstGamePlay"};
    auto i = static_cast<int>(gameEvent);
    if (i >= 0 && i < static_cast<int>(Names.size())) return std::string(Names[static_cast<std::size_t>(i)]);
    return std::to_string(i);
}

} // namespace Tamarind
