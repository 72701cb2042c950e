/*
 * Maps a milestone to the text that completes its storage name, using the enum's number as an
 * index into a constant table; a number the table does not cover is written out in decimal.
 */
#include "core/storage/catalogue/Milestone.h"

#include <array>
#include <string_view>

namespace Tamarind {

std::string MilestoneName(Milestone milestone)
{
    // Slots follow the enum's numbers, so 8 gives Hint2TutorialCompleted. A changed spelling or
    // order makes a mark be looked up under another name than the one it was stored with.
    static constexpr std::array<std::string_view, 15> Names = {"GameInstalled",
                                                               "GameConfigured",
                                                               "GameInitialized",
                                                               "TermsAndConditionsAccepted",
                                                               "FirstLanguageSelected",
                                                               "GameplayTutorialCompleted",
                                                               "ShuffleTutorialCompleted",
                                                               "HintTutorialCompleted",
                                                               "Hint2TutorialCompleted",
                                                               "WandTutorialCompleted",
                                                               "FirstBonusWordFound",
                                                               "UsernameChanged",
                                                               "ChallengeWinned",
                                                               "RemoteProgressCreated",
                                                               "WelcomeGiftCompleted"};
    auto i = static_cast<int>(milestone);
    // Both bounds are tested while the number is still signed: -1 cast to size_t would be a huge
    // index, and 15 is one past the last name.
    if (i >= 0 && i < static_cast<int>(Names.size())) return std::string(Names[static_cast<std::size_t>(i)]);
    return std::to_string(i);
}

} // namespace Tamarind
