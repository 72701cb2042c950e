#pragma once
// SimulatedRewardedVideo: the rewarded-video service of the desktop game.
// It behaves like a real one, with the timing and the failures a player
// meets: a load takes a moment, the video plays full screen with its
// countdown (RewardedVideoView), closing it early means no reward, and the
// "ads" fault turns loads into failures (fail), into no fill (off), or into
// silence (hang) that only the caller's time-out ends.

#include "core/component/TamBehaviour.h"
#include "online/ads/RewardedVideoProvider.h"

namespace Tamarind::Services {

class RewardedVideoView;

class SimulatedRewardedVideo : public TamBehaviour, public RewardedVideoProvider {
public:
    static constexpr float LoadSeconds = 1.0f;
    static constexpr float VideoSeconds = 15.0f;
    static constexpr double SimulatedEcpm = 12.5;
    static inline const std::string NetworkName = "Tamarind House Videos";

    // Scene setting: the overlay the video plays in.
    Engine::Ref<RewardedVideoView> view;

    void OnCreated() override;
    void OnDestroyed() override;

    void Start(const AdsStartOptions& options) override;
    bool IsStarted() const override { return started; }
    bool IsRewardedVideoAvailable() const override { return loaded; }
    void LoadRewardedVideo() override;
    void ShowRewardedVideo(std::string_view placement) override;

    bool IsShowing() const;
    // The back key while a video plays closes it, as on a phone; true when it did.
    static bool PressBack();

private:
    Routine LoadAfterDelay(std::uint64_t attempt);
    void OnVideoFinished();
    void OnCloseRequested();

    static inline Engine::Ref<SimulatedRewardedVideo> current;
    bool started = false;
    bool loaded = false;
    bool loading = false;
    bool completed = false;
    std::uint64_t loadAttempt = 0;
    std::vector<Engine::ScopedConnection> connections;
};

} // namespace Tamarind::Services
