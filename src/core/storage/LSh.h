#pragma once
// LSh: shortcuts to the profile values nearly every part of the game reads
// (level, language, player name and id, gold, sign-in, installation), and
// SetLanguage, the one way the game switches its language. Each read goes to
// local storage at the call; nothing is kept here.

#include "core/language/Language.h"
#include "core/time/DateTime.h"

#include <string>

namespace Tamarind {

class LSh {
public:
    // The campaign level of the application-state language (1 when new).
    static int CurrentLevel();
    // The stored language (EN until one is chosen).
    static Tamarind::Language Language();
    static bool IsAdmin();
    static std::string UserName();
    // The player's id: the signed-in cloud user's, kept for good once known
    // ("USER_IDENTITY"), else the device's identifier. Never fails.
    static std::string UserId();
    static int CurrentGoldAmount();
    // A stored sign-in of another kind than anonymous.
    static bool IsRegisteredUser();
    static int InstallationVersion();
    static DateTime InstallationDate();

    // Marks the first choice, makes the app-state language and the texts (with
    // their casing) the new language's, stores it (its listeners see the new
    // texts) and moves it to the end of the used languages. Runs in full also
    // for the language already set.
    static void SetLanguage(Tamarind::Language language);

    static constexpr const char* UserIdentityKey = "USER_IDENTITY";
};

} // namespace Tamarind
