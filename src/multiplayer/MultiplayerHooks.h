#pragma once
// MultiplayerHooks: what the match services ask of the rooms around them, one
// set that app/ fills where the match queue exists and RunState::Reset
// empties. An empty hook does what its line says.

#include "core/language/Language.h"
#include "engine/Task.h"

#include <functional>
#include <string>

namespace Tamarind {

struct MultiplayerHooks {
    // Withdraws the player's entry from the match queue of a language.
    // Empty: there is nothing to withdraw.
    std::function<Engine::Task<void>(Language, std::string userId)> RevokeApplication;

    // The one set the match services use.
    static MultiplayerHooks& Current();
};

} // namespace Tamarind
