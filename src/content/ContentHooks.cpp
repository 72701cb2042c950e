/*
 * Holds the one set of hooks in a function-local static, built on first use, and registers the
 * reset that empties it.
 */
#include "content/ContentHooks.h"

#include "core/state/RunState.h"

namespace Tamarind {

namespace {
const RunState::Part hooks{[] { ContentHooks::Current() = {}; }};
} // namespace

ContentHooks& ContentHooks::Current()
{
    static ContentHooks hooks;
    return hooks;
}

} // namespace Tamarind
