/*
 * Builds a wait condition that holds once the cloud is ready or a monotonic deadline has passed.
 */
#include "core/navigation/PopupView.h"

#include "core/state/AppState.h"
#include "engine/Clock.h"

#include <limits>

namespace Tamarind::UI {

WaitCondition WaitForCloudReadyWithin(const Engine::Clock& clock, float timeoutInSeconds)
{
    const Engine::Clock* c = &clock;
    // Time never exceeds infinity, so a timeout of 0 waits for the cloud alone.
    double deadline =
        timeoutInSeconds != 0 ? clock.MonotonicSeconds() + timeoutInSeconds : std::numeric_limits<double>::infinity();
    return {[c, deadline] { return AS::IsCloudReady || c->MonotonicSeconds() > deadline; }};
}

} // namespace Tamarind::UI
