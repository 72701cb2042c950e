#pragma once
// LuckyWheelPopupView: the lucky wheel. Six spins a period (FreeGoldConfig),
// the first one free and each further one after a watched rewarded video.
// A spin draws a slot by the economy profile's weights, turns the wheel for
// five seconds onto it and flies its gold in as gems.
//
// The spin and its gold are stored together the moment the wheel starts to
// turn (LuckyWheelSpin::Commit); the flight afterwards only shows gold that
// is already stored, so a quit during the turn or the flight neither loses
// it nor pays it twice. While the wheel turns nothing closes it: the
// general close button is away and the copy of the launch button does
// nothing.
//
// Every opener asks FreeGoldConfig::HasSpin first and opens the
// gems-for-video offer instead when no spin is left; after the period's
// last reward the wheel itself hands over to the offer when unlimited
// videos are on.

#include "core/config/Config.h"
#include "core/navigation/GamePopupView.h"
#include "engine/Signal.h"
#include "online/ads/AdViewResult.h"

#include <functional>
#include <optional>
#include <vector>

namespace Tamarind::Engine {
class Button;
class CanvasGroup;
class Graphic;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class LuckyWheelPopupView : public GamePopupView<LuckyWheelPopupView> {
public:
    using SpinnerReward = Config::SpinnerConfig::SpinnerReward;

    static constexpr float SpinSeconds = 5;
    static constexpr int MaxVideoTries = 7;
    static constexpr float VideoRetrySeconds = 0.5f;
    static constexpr float VideoAnswerSeconds = 0.05f;
    static constexpr float NoVideoToastSeconds = 3;
    static constexpr float OfferDelaySeconds = 3;
    static constexpr float OfferShrinkSeconds = 0.2f;
    static constexpr float GemStartScale = 0.3f;
    static constexpr float IdleDegreesPerSecond = 2;
    static constexpr float IdleStepSeconds = 0.02f;
    static constexpr float IdleDelayAfterReward = 1;
    static constexpr float VibrationFactor = 0.25f;
    static constexpr float IndicatorChaseSeconds = 0.15f;

    // The control the wheel grows out of, set by whoever opens the wheel;
    // cleared at every close.
    static inline Engine::Ref<Engine::Node> Button;
    // The wheel asks for the cloud backup of the progress before it pays.
    static inline Engine::Signal<> BackupRequested;

    // The slots, read from the economy profile on first use and kept for the run.
    static std::vector<SpinnerReward>& Rewards();

    // Scene parts.
    Engine::Ref<Engine::Button> spinButton;
    Engine::Ref<Engine::Node> cameraIcon;
    Engine::Ref<Engine::Node> wheelTransform;
    std::function<float(float)> animationCurve;
    std::vector<Engine::Ref<Engine::Node>> spinCountIndicatorsImages;
    std::vector<Engine::Ref<Engine::Graphic>> peripheralLamps;
    Engine::Ref<Engine::Node> timer;
    Engine::Ref<Engine::Label> timerText;
    Engine::Ref<Engine::Node> top, topTarget, bottom, bottomTarget, bottomStart, innerContent;
    Engine::Ref<Engine::CanvasGroup> topAlpha, bottomAlpha;
    int rewardCount = 12;

    void Build(Engine::Node& content);

    void OnCreated() override;
    void OnBackClick() override;
    void Hide(const std::string& id) override;
    void OnCloseStart() override;
    void OnCloseEnd() override;
    void OnOpenStart() override;
    void OnOpenEnd() override {}
    void OnViewClose() override;

    void OnSpinButtonClick();
    void Spin();
    void ShowRewardedVideo();

    static SpinnerReward* GetRandomReward();
    static int GetRewardGold(const SpinnerReward& reward);

    void SelectReward();
    void UnsetReward() { currentReward.reset(); }
    void UpdateRewardAfterVideo(AdViewResult result);

    bool IsSpinning() const { return isSpinning; }
    // The slot drawn for the spin under way, if any.
    const SpinnerReward* CurrentReward() const;
    float AnglePerItem() const { return anglePerItem; }

private:
    Routine AfterVideoResult(AdViewResult result);
    Routine SpinTheWheel(float time, float maxAngle);
    Routine SpinTheWheelIdle(float delay);
    Routine LambsRoutine(float time);
    Routine ExecuteBulpPattern();
    Routine ExecuteSpingCountBulpPattern(float wait);
    Routine ExecutePointClickSound(float vibrationFactor);
    Routine Countdown();
    Routine SwitchToHundo();

    void GiveRewards();
    void CoinAnimation(int amount);
    void UpdateRewardPositions();
    void UpdateSpinCountIndicator();
    void StartTimer();
    void Enter();
    void Exit();
    void StartSpinningInteractions();
    void StopIdle();
    // Lights exactly the lamps for which lit(i) holds.
    void LightLamps(const std::function<bool(int)>& lit);
    void FadeLamps(float alpha, float seconds);
    float WheelAngle() const;
    void SetWheelAngle(float degrees);
    void CopyLaunchButton(Engine::Node& launch);

    bool isSpinning = false;
    float anglePerItem = 30;
    float startEulerAngles = 0;
    Engine::Color lambsStartColor{};
    Engine::Color lambsNoColor{};
    std::optional<std::size_t> currentReward; // a place in Rewards()
    Engine::Ref<Engine::Node> newButton;
    bool exited = false;
    int trial = 0;
    bool isFreeSpin = true;
    bool closeAway = false; // the general close button is put away for a spin
    RoutineHandle idleRoutine;
    RoutineHandle lambsRoutine;
    RoutineHandle countdownRoutine;
    Engine::ScopedConnection spinConnection;
    Engine::ScopedConnection copyConnection;
};

} // namespace Tamarind::UI
