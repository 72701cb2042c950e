#pragma once
// AdsService: the one door to rewarded videos. Callers preload when their
// offer opens and after each result, and ask for a video with a callback
// that hears exactly one AdViewResult. The start-up's ads step starts the
// video service through Start() with the build's settings.

#include "core/component/TamSingleton.h"
#include "online/ads/AdViewResult.h"
#include "online/ads/AdsBuildSettings.h"
#include "online/ads/AdsPlacement.h"

#include <functional>

namespace Tamarind::Services {

class RewardedAdExecutor;
class RewardedVideoProvider;

class AdsService : public TamSingleton<AdsService> {
public:
    // Scene settings.
    Engine::Ref<RewardedAdExecutor> rewardedExecuter;
    RewardedVideoProvider* provider = nullptr;

    // Starts the video service and restores the revenue tally. Nothing
    // starts while the device is banned from ads. Throws AdsStartError on
    // unusable options.
    void Start(const AdsStartOptions& options = AdsBuildSettings::StartOptions());
    bool IsStarted() const;

    void LoadRewardedAd();
    void ShowRewardedAd(std::function<void(AdViewResult)> callback, AdsPlacement adsPlacement, bool toast);
};

} // namespace Tamarind::Services
