/*
 * Runs two flows over one provider, whose signals set the flags that both use. For loading, Load
 * opens a time window in which LoadRoutine repeats ForceLoad after a failure. For showing, Show
 * parks the caller's callback, and a provider event or the timeout in AwaitShowAnswer takes it out
 * again through Answer. A non-empty callback therefore means that a request is open, and further
 * requests are turned away until it is answered.
 */
#include "online/ads/RewardedAdExecutor.h"

#include "core/localisation/TextLocalisation.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "core/toast/ToastMessageService.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "online/ads/AdsTracker.h"
#include "online/ads/RewardedVideoProvider.h"

#include <exception>

namespace Tamarind::Services {

namespace Log = Engine::Log;

void RewardedAdExecutor::OnStarted()
{
    AdObject::OnStarted();
    if (!provider) {
        Log::Error("[RewardedAdExecutor] No video service is set; every request answers NotDisplayed");
        return;
    }
    // The lambdas capture this, so the connections are held in handlers and dropped in
    // OnDestroyed; a signal arriving later would otherwise call into a destroyed component.
    handlers.push_back(provider->VideoReady.ConnectScoped([this](std::string n, double e) { OnVideoReady(n, e); }));
    handlers.push_back(provider->LoadFailed.ConnectScoped([this](std::string m) { OnVideoFail(m); }));
    handlers.push_back(provider->ShowFailed.ConnectScoped([this] { OnVideoFailToShow(); }));
    handlers.push_back(provider->Shown.ConnectScoped([this] { OnVideoShow(); }));
    handlers.push_back(provider->Clicked.ConnectScoped([this](std::string n) { OnVideoClick(n); }));
    handlers.push_back(provider->Dismissed.ConnectScoped([this] { OnVideoDismiss(); }));
    handlers.push_back(provider->Completed.ConnectScoped([this] { OnVideoComplete(); }));
    handlers.push_back(provider->StatusChanged.ConnectScoped([this](int s) { OnStatusChanged(s); }));
}

void RewardedAdExecutor::OnDestroyed() { handlers.clear(); }

float RewardedAdExecutor::Now() const { return static_cast<float>(GetScene().Time().time); }

void RewardedAdExecutor::Load()
{
    if (AS::AdBanModel || !provider) return;
    if (isLoaded) return;
    // A load under way blocks another one only within its window: if it began at 100 s, a call at
    // 129 s is ignored and one at 130 s opens a new window.
    if (isLoading && Now() - startLoadingTime < LoadWindowSeconds) return;
    isLoaded = false;
    isLoadingFailed = false;
    isLoading = true;
    startLoadingTime = Now();
    StartRoutine(LoadRoutine());
}

Routine RewardedAdExecutor::LoadRoutine()
{
    // Already there: the flags stay as Load() left them until the window ends.
    if (provider->IsRewardedVideoAvailable()) co_return;
    co_await Engine::NextFrame{};
    ForceLoad();
    while (!isLoaded && Now() - startLoadingTime < LoadWindowSeconds) {
        co_await Engine::Seconds(RetrySeconds);
        // Asks again only after a reported failure, so an attempt that is merely slow is not
        // doubled by the 2-second poll.
        if (isLoadingFailed) ForceLoad();
    }
    isLoading = false;
}

void RewardedAdExecutor::ForceLoad()
{
    // Cleared before the provider is called, so that a failure reported during the call itself is
    // kept and retried.
    isLoadingFailed = false;
    if (provider) provider->LoadRewardedVideo();
    Log::Info("Rewarded ForceLoad");
}

void RewardedAdExecutor::Show(AdsPlacement placement, std::function<void(AdViewResult)> requestCallback, bool toast)
{
    if (callback) {
        // A video is on its way to the first request; this one gets no video
        // rather than taking the first one's answer away.
        if (requestCallback) requestCallback(AdViewResult::NotDisplayed);
        return;
    }
    // Declared outside the try so the catch can tell who holds the callback: once true, it is to
    // be answered through Answer; while false, requestCallback is still intact and is answered at
    // the end.
    bool ready = false;
    try {
        ready = !AS::AdBanModel && provider && provider->IsRewardedVideoAvailable();
        if (ready) {
            callback = std::move(requestCallback);
            // The flags of the previous video are reset before ShowRewardedVideo, because its
            // events may arrive during that call.
            closed = rewarded = shown = false;
            isLoading = isLoadingFailed = isLoaded = false;
            StartRoutine(AwaitShowAnswer(++request));
            provider->ShowRewardedVideo(AdsPlacementName(placement));
            return;
        }
    } catch (const std::exception& e) {
        Log::Error("[RewardedAdExecutor] The video could not be shown: {}", e.what());
        if (ready) {
            Answer(AdViewResult::NotDisplayed);
            return;
        }
    }
    // Reached when no video was ready or the check itself threw; the caller gets its answer before
    // the optional toast appears.
    if (requestCallback) requestCallback(AdViewResult::NotDisplayed);
    if (toast && ToastMessageService::Exists())
        ToastMessageService::Instance()->Show(
            TextLocalisation::Text(TextNames::ingametext1, LS::Get(SKe::Language), false), ToastSeconds, {},
            ToastPosition::Bottom);
}

Routine RewardedAdExecutor::AwaitShowAnswer(std::uint64_t id)
{
    co_await Engine::Seconds(ShowAnswerSeconds);
    // The id ties this timer to its own request. If request 1 starts at 0 s and is answered at 1
    // s, and request 2 starts at 3 s, the first timer wakes at 5 s, sees 2 and leaves it alone. A
    // video already shown may run past the limit.
    if (id == request && callback && !shown) {
        Log::Warning("[RewardedAdExecutor] The video service did not show the video in time");
        Answer(AdViewResult::NotDisplayed);
    }
}

void RewardedAdExecutor::Answer(AdViewResult result)
{
    if (!callback) return;
    // The member is emptied before the call, so the callback may ask for the next video from
    // inside. The explicit nullptr is needed because a moved-from std::function need not be empty.
    auto answer = std::move(callback);
    callback = nullptr;
    answer(result);
}

void RewardedAdExecutor::OnVideoReady(const std::string&, double ecpm)
{
    isLoading = false;
    isLoadingFailed = false;
    lastECPM = ecpm;
    isLoaded = true;
    Log::Info("Rewarded OnVideoReady");
}

void RewardedAdExecutor::OnVideoFail(const std::string& message)
{
    isLoaded = false;
    // Still counts as loading: the retry is left to LoadRoutine, and a call to Load within the
    // window does not start a second routine.
    isLoading = true;
    isLoadingFailed = true;
    Log::Info("Rewarded OnVideoFail errorMessage: {}", message);
}

void RewardedAdExecutor::OnVideoShow()
{
    Log::Info("Rewarded OnVideoShow");
    shown = true;
    // Uses the estimate from the latest ready event, or 0 if none has arrived yet.
    AdsTracker::AdShown(1, static_cast<float>(lastECPM));
    AdsTracker::RewardedCount += 1;
}

void RewardedAdExecutor::OnVideoFailToShow()
{
    Log::Info("Rewarded OnVideoFailToShow");
    Answer(AdViewResult::NotDisplayed);
}

void RewardedAdExecutor::OnVideoClick(const std::string&) { Log::Info("Rewarded OnVideoClick"); }

void RewardedAdExecutor::OnVideoDismiss()
{
    Log::Info("Rewarded OnVideoDismiss");
    // Completion alone sends no answer; it sets rewarded, and the Viewed result goes out here when
    // the player closes the video.
    if (rewarded) {
        Answer(AdViewResult::Viewed);
    } else {
        closed = true;
        Answer(AdViewResult::NotViewed);
    }
}

void RewardedAdExecutor::OnVideoComplete()
{
    Log::Info("Rewarded OnVideoComplete");
    // After a close the request was answered already; nothing changes then.
    if (closed) Answer(AdViewResult::Viewed);
    else rewarded = true;
}

void RewardedAdExecutor::OnStatusChanged(int status) { Log::Info("Rewarded status {}", status); }

} // namespace Tamarind::Services
