/*
 * Plays the part of a video service with a one-second timer and a local overlay. Start must
 * succeed before a load is accepted, a finished load allows one show, and the overlay's two
 * signals come back here to be passed on as Completed and Dismissed. The ads fault is read anew at
 * each load answer and each show, so it can change while the game runs.
 */
#include "online/ads/SimulatedRewardedVideo.h"

#include "engine/Log.h"
#include "online/ads/RewardedVideoView.h"
#include "platform/FaultRegistry.h"
#include "platform/Services.h"

namespace Tamarind::Services {

namespace {
Platform::FaultMode AdsFault()
{
    auto* services = Platform::Services::Current();
    return services && services->Faults ? services->Faults->Mode(Platform::FaultService::Ads)
                                        : Platform::FaultMode::None;
}

// Accepts exactly "0" or "1"; an empty string is refused like any other text.
void CheckFlag(const std::string& value, const char* name)
{
    if (value != "0" && value != "1")
        throw AdsStartError(std::string("ads start: ") + name + " must be \"0\" or \"1\", not \"" + value + "\"");
}
} // namespace

void SimulatedRewardedVideo::OnCreated()
{
    // PressBack is static and finds the service through this reference; the latest one created
    // takes it over.
    current = Weak<SimulatedRewardedVideo>();
    if (auto* v = view.Get()) {
        connections.push_back(v->Finished.ConnectScoped([this] { OnVideoFinished(); }));
        connections.push_back(v->CloseRequested.ConnectScoped([this] { OnCloseRequested(); }));
    }
}

// The handlers capture this, so they have to be disconnected before the object goes away.
void SimulatedRewardedVideo::OnDestroyed() { connections.clear(); }

void SimulatedRewardedVideo::Start(const AdsStartOptions& options)
{
    if (options.ApplicationId.empty()) throw AdsStartError("ads start: the application id is empty");
    if (options.ZoneIds.empty()) throw AdsStartError("ads start: no ad zone is given");
    for (auto& zone : options.ZoneIds)
        if (zone.empty()) throw AdsStartError("ads start: an ad zone id is empty");
    CheckFlag(options.UserConsent, "user consent");
    CheckFlag(options.SubjectToGdpr, "GDPR");
    CheckFlag(options.SubjectToCcpa, "CCPA");
    CheckFlag(options.IsChild, "child user");
    // Set only after every check has passed, so a first start that throws leaves the service
    // unstarted.
    started = true;
    Engine::Log::Info("[Ads] Started {} with {} zone(s)", options.ApplicationId, options.ZoneIds.size());
}

void SimulatedRewardedVideo::LoadRewardedVideo()
{
    if (!started) {
        LoadFailed.Emit("The video service is not started");
        return;
    }
    // A video is already waiting, so nothing is loaded and VideoReady is not raised again.
    if (loaded) return;
    // A new request supersedes one still pending (a hung one never ends).
    loading = true;
    // Each request takes a new number. With requests at 0 and 0.5 seconds, the first wakes at 1.0,
    // finds 2 instead of its own 1 and ends silently; the second answers at 1.5.
    StartRoutine(LoadAfterDelay(++loadAttempt));
}

Routine SimulatedRewardedVideo::LoadAfterDelay(std::uint64_t attempt)
{
    co_await Engine::Seconds(LoadSeconds);
    if (attempt != loadAttempt) co_return;
    switch (AdsFault()) {
    case Platform::FaultMode::Hang: co_return; // stays loading: no answer ever comes
    case Platform::FaultMode::Fail:
        loading = false;
        LoadFailed.Emit("Load failed: the network did not answer");
        co_return;
    case Platform::FaultMode::Off:
        loading = false;
        LoadFailed.Emit("No fill");
        co_return;
    case Platform::FaultMode::None: break;
    }
    // Both flags change before the event, so a VideoReady handler can show the video straight
    // away.
    loading = false;
    loaded = true;
    VideoReady.Emit(NetworkName, SimulatedEcpm);
}

void SimulatedRewardedVideo::ShowRewardedVideo(std::string_view placement)
{
    auto fault = AdsFault();
    if (fault == Platform::FaultMode::Hang) return; // the request goes nowhere
    auto* v = view.Get();
    // A refused show leaves loaded as it was, so a video that is ready can still be shown later.
    if (!loaded || !v || IsShowing() || fault != Platform::FaultMode::None) {
        ShowFailed.Emit();
        return;
    }
    // A load pays for one show; the next one needs another LoadRewardedVideo.
    loaded = false;
    completed = false;
    Engine::Log::Info("[Ads] Showing a video for {}", placement);
    v->Play(VideoSeconds);
    Shown.Emit();
}

bool SimulatedRewardedVideo::IsShowing() const
{
    auto* v = view.Get();
    return v && v->IsPlaying();
}

bool SimulatedRewardedVideo::PressBack()
{
    auto* self = current.Get();
    if (!self || !self->IsShowing()) return false;
    self->OnCloseRequested();
    return true;
}

// The overlay is still up at this point. A video watched to the end gives Completed and later
// Dismissed; one closed early gives Dismissed alone.
void SimulatedRewardedVideo::OnVideoFinished()
{
    completed = true;
    Completed.Emit();
}

void SimulatedRewardedVideo::OnCloseRequested()
{
    // Stopped first, so IsShowing() is already false when Dismissed handlers run.
    if (auto* v = view.Get()) v->Stop();
    Dismissed.Emit();
}

} // namespace Tamarind::Services
