/*
 * Keeps the one shared set of hooks and has RunState's reset empty it.
 */
#include "meta/MetaHooks.h"

#include "core/state/RunState.h"

namespace Tamarind::UI {

namespace {
const RunState::Part hooks{[] { MetaHooks::Current() = {}; }};
} // namespace

MetaHooks& MetaHooks::Current()
{
    static MetaHooks hooks;
    return hooks;
}

} // namespace Tamarind::UI
