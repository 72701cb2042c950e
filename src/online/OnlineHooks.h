#pragma once
// OnlineHooks: what the online services ask of the rooms around them, one set
// that app/ fills as it assembles the game and RunState::Reset empties. An
// empty hook does what its line says.

#include <functional>

namespace Tamarind::Services {

struct OnlineHooks {
    // The configuration's "FBEventFlushAdCount": how many ads are counted
    // before the ad events are sent. Empty: AdsTracker::DefaultFlushAdCount.
    std::function<int()> FlushAdCountSetting;

    // The one set the online room uses.
    static OnlineHooks& Current();
};

} // namespace Tamarind::Services
