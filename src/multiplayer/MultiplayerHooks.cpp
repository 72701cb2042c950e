/*
 * Keeps the hooks in one function-local static and gives RunState a part that assigns an empty set
 * over it.
 */
#include "multiplayer/MultiplayerHooks.h"

#include "core/state/RunState.h"

namespace Tamarind {

namespace {
const RunState::Part hooks{[] { MultiplayerHooks::Current() = {}; }};
} // namespace

MultiplayerHooks& MultiplayerHooks::Current()
{
    static MultiplayerHooks hooks;
    return hooks;
}

} // namespace Tamarind
