/*
 * Builds the shared hook set on first use and registers its emptying reset.
 */
#include "core/state/CoreHooks.h"

#include "core/state/RunState.h"

namespace Tamarind {

namespace {
const RunState::Part hooks{[] { CoreHooks::Current() = {}; }};
} // namespace

CoreHooks& CoreHooks::Current()
{
    static CoreHooks hooks;
    return hooks;
}

} // namespace Tamarind
