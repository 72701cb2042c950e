/*
 * Holds the one hook set and registers a part with RunState that swaps it for an empty one.
 */
#include "gameplay/GameplayHooks.h"

#include "core/state/RunState.h"

namespace Tamarind::Gameplay {

namespace {
const RunState::Part hooks{[] { GameplayHooks::Current() = {}; }};
} // namespace

GameplayHooks& GameplayHooks::Current()
{
    static GameplayHooks hooks;
    return hooks;
}

} // namespace Tamarind::Gameplay
