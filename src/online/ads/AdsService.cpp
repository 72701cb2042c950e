/*
 * Forwards rewarded-video requests to the scene's executor and answers them itself when there is
 * none. Under an ad ban, Start leaves both the provider and the stored totals untouched.
 */
#include "online/ads/AdsService.h"

#include "core/errors/ActionLogger.h"
#include "core/state/AppState.h"
#include "online/ads/AdsTracker.h"
#include "online/ads/RewardedAdExecutor.h"
#include "online/ads/RewardedVideoProvider.h"

namespace Tamarind::Services {

void AdsService::Start(const AdsStartOptions& options)
{
    if (AS::AdBanModel) return;
    if (provider) provider->Start(options);
    // Comes second, so the totals are not read when the provider's start throws.
    AdsTracker::Restore();
}

bool AdsService::IsStarted() const { return provider && provider->IsStarted(); }

void AdsService::LoadRewardedAd()
{
    ActionLogger::Log("LoadRewarded");
    // Without an executor a load is simply dropped; unlike a show, it has no callback waiting for
    // an answer.
    if (auto* executor = rewardedExecuter.Get()) executor->Load();
}

void AdsService::ShowRewardedAd(std::function<void(AdViewResult)> callback, AdsPlacement adsPlacement, bool toast)
{
    ActionLogger::Log("ShowRewarded");
    if (auto* executor = rewardedExecuter.Get()) {
        executor->Show(adsPlacement, std::move(callback), toast);
        return;
    }
    // No executor in the scene: still an answer.
    if (callback) callback(AdViewResult::NotDisplayed);
}

} // namespace Tamarind::Services
