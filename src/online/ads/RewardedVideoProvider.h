#pragma once
// RewardedVideoProvider: the rewarded-video service as the game sees it —
// start it with the build's ids, load a video, show it for a placement, and
// hear back through its events. The game never sees how videos are found
// or drawn; the desktop simulation and a phone's mediation service fit the
// same shape. Events are raised on the main thread.

#include "engine/Signal.h"
#include "online/ads/AdsBuildSettings.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Tamarind::Services {

// A start with options the service cannot use.
class AdsStartError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class RewardedVideoProvider {
public:
    virtual ~RewardedVideoProvider() = default;

    // Throws AdsStartError naming the first unusable option.
    virtual void Start(const AdsStartOptions& options) = 0;
    virtual bool IsStarted() const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;

    Engine::Signal<std::string, double> VideoReady; // network name, ecpm
    Engine::Signal<std::string> LoadFailed;         // error message
    Engine::Signal<> Shown;
    Engine::Signal<> ShowFailed;
    Engine::Signal<std::string> Clicked;            // network name
    Engine::Signal<> Dismissed;
    Engine::Signal<> Completed;
    Engine::Signal<int> StatusChanged;
};

} // namespace Tamarind::Services
