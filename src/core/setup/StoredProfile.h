#pragma once
// StoredProfile: the profile values the start-up and the A/B tests read,
// straight from local storage. It stands in for the storage shortcuts until
// they exist; each function is one shortcut of the same name, so callers
// switch over by replacing "StoredProfile::" and this file goes.

#include "core/language/Language.h"
#include "core/time/DateTime.h"

#include <string>

namespace Tamarind::Setup {

struct StoredProfile {
    // The stored language (EN until one is chosen).
    static Tamarind::Language Language();
    // The campaign level of the application language.
    static int CurrentLevel();
    static int InstallationVersion();
    static DateTime InstallationDate();
    // The player's id as stored ("USER_IDENTITY"), else the device's id.
    static std::string UserId();

    static constexpr const char* UserIdentityKey = "USER_IDENTITY";
};

} // namespace Tamarind::Setup
