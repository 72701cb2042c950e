/*
 * Holds the one hook set in a function-local static, which its RunState part assigns empty.
 */
#include "online/OnlineHooks.h"

#include "core/state/RunState.h"

namespace Tamarind::Services {

namespace {
const RunState::Part hooks{[] { OnlineHooks::Current() = {}; }};
} // namespace

OnlineHooks& OnlineHooks::Current()
{
    static OnlineHooks hooks;
    return hooks;
}

} // namespace Tamarind::Services
