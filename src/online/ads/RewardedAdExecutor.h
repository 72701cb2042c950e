#pragma once
// RewardedAdExecutor: keeps the loading state of the rewarded video and
// turns the video service's events into one answer per request. Every
// request is answered exactly once: Viewed when the video ran to its end
// before it was closed, NotViewed when it was closed first, NotDisplayed
// when there was no video to show, the service could not show it, or the
// service stayed silent past ShowAnswerSeconds.

#include "engine/Signal.h"
#include "online/ads/AdObject.h"
#include "online/ads/AdViewResult.h"
#include "online/ads/AdsPlacement.h"

#include <functional>
#include <vector>

namespace Tamarind::Services {

class RewardedVideoProvider;

class RewardedAdExecutor : public AdObject {
public:
    static constexpr float LoadWindowSeconds = 30;
    static constexpr float RetrySeconds = 2;
    static constexpr float ShowAnswerSeconds = 5;
    static constexpr float ToastSeconds = 3;

    // Scene setting: the video service.
    RewardedVideoProvider* provider = nullptr;

    void OnStarted() override;
    void OnDestroyed() override;

    void Load();
    void Show(AdsPlacement placement, std::function<void(AdViewResult)> callback, bool toast);
    void ForceLoad();

    bool IsLoading() const { return isLoading; }
    bool IsLoaded() const { return isLoaded; }
    bool IsLoadingFailed() const { return isLoadingFailed; }
    bool IsWaitingForAnswer() const { return static_cast<bool>(callback); }
    double LastEcpm() const { return lastECPM; }

private:
    Routine LoadRoutine();
    Routine AwaitShowAnswer(std::uint64_t request);
    void Answer(AdViewResult result);
    float Now() const;

    void OnVideoReady(const std::string& network, double ecpm);
    void OnVideoFail(const std::string& message);
    void OnVideoShow();
    void OnVideoFailToShow();
    void OnVideoClick(const std::string& network);
    void OnVideoDismiss();
    void OnVideoComplete();
    void OnStatusChanged(int status);

    std::function<void(AdViewResult)> callback;
    bool isLoading = false;
    bool isLoadingFailed = false;
    double lastECPM = 0;
    bool isLoaded = false;
    float startLoadingTime = 0;
    bool closed = false;
    bool rewarded = false;
    bool shown = false;
    std::uint64_t request = 0;
    std::vector<Engine::ScopedConnection> handlers;
};

} // namespace Tamarind::Services
