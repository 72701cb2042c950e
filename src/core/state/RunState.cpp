/*
 * Gathers reset functions as Part objects are constructed and runs them, in registration order, on
 * Reset.
 */
#include "core/state/RunState.h"

#include "core/state/AppState.h"
#include "core/state/Bootstrap.h"

#include <vector>

namespace Tamarind {

namespace {
// Function-local, so parts registered during static initialisation of any
// file find it built.
std::vector<std::function<void()>>& Parts()
{
    static std::vector<std::function<void()>> parts;
    return parts;
}

const RunState::Part appState{[] {
    AS::HasGameLoaded = false;
    AS::IsCloudReady = false;
    AS::Language = Language::AZ;
    AS::Level = 0;
    AS::AdBanModel = false;
    AS::ShouldGiveDaily = false;
    AC::UserId.clear();
    AC::PersistentDataPath.clear();
    AC::StreamingDataPath.clear();
    AC::AssetsPath.clear();
    AC::InstallationVersion = 0;
    Bootstrap::ResetRun();
}};
} // namespace

RunState::Part::Part(std::function<void()> reset) { Parts().push_back(std::move(reset)); }

void RunState::Reset()
{
    // Registration order across source files is unspecified, so no part may rely on another having
    // run first. A reset must not construct a Part, since growing the vector would invalidate this
    // loop.
    for (auto& reset : Parts()) reset();
}

} // namespace Tamarind
