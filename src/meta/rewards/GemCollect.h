#pragma once
// GemCollect: the flight of one gem reward. A big gem grows out of where
// the reward came from, settles in the middle, bursts into small gems that
// fly one by one into the wallet's gem icon, then follows them. The gold
// itself is stored by whoever starts the flight; the flight only tells,
// through goldArrived, when the counter should show the gain, and calls
// completeCallback at its very end. Showing the component starts it.

#include "core/component/TamBehaviour.h"
#include "engine/Ref.h"

#include <functional>
#include <vector>

namespace Tamarind {

class GemToWallet;

class GemCollect : public TamBehaviour {
public:
    static constexpr float StartWait = 0.2f;
    static constexpr float ToTargetSeconds = 0.6f;
    static constexpr float TargetScale = 0.8f;
    static constexpr float SettleWait = 0.8f;
    static constexpr float SplashPunch = -0.3f;
    static constexpr float SplashPunchSeconds = 0.25f;
    static constexpr float ShrinkDelay = 1.0f;
    static constexpr float ShrinkScale = 0.3f;
    static constexpr float ShrinkSeconds = 1.8f;
    static constexpr float BurstWait = 0.15f;
    static constexpr float GemShowGap = 0.1f;
    static constexpr float BurstSeconds = 1.1f;
    static constexpr float EndWait = 0.6f;
    // One click sound per gem, GemClick1 to GemClick13: at most twelve small gems.
    static constexpr int MaxSmallGems = 12;

    // Template settings.
    Engine::Ref<Engine::Node> mainGemTarget;
    std::vector<Engine::Ref<GemToWallet>> gems;
    Engine::Ref<GemToWallet> mainGem;
    float gemDelay = 0.08f;
    // Where the gems fly; the popup sets the wallet's gem icon.
    Engine::Ref<Engine::Node> walletTarget;

    // Per reward.
    int gemAmount = 0;
    std::function<void()> completeCallback;
    Engine::Ref<Engine::Node> startObject;
    float startScale = 1;
    std::function<void()> goldArrived;

    // Ten small gems on a ring round the big gem's resting place, a big gem
    // and the resting place itself, switched off; their sparkles go to parent.
    static GemCollect& Create(Engine::Node& parent);

    void Configure(int amount, Engine::Node* start, float scale, std::function<void()> callback);

    void OnShown() override;
    bool Flying() const { return flight.IsRunning(); }
    bool GoldHasArrived() const { return arrived; }

private:
    Routine Fly();
    void Send(GemToWallet& gem);
    RoutineHandle flight;
    bool arrived = false;
};

} // namespace Tamarind
