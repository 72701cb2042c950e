#pragma once
// SunAnimationView: the brilliance score on the main menu, shown as a sun
// with its caption and the player's all-time brilliance. At the end of a
// campaign level the sun grows in, the level's brilliance flies into it and
// its number counts up.
//
// The view is the sun's holder: at most one sun lives under it, from the
// first Show or Collect until Hide. The score is added the moment the count
// starts, so leaving the menu during the count loses nothing.

#include "core/component/TamBehaviour.h"
#include "engine/Ref.h"

#include <functional>

namespace Tamarind::Engine {
class Node;
}

namespace Tamarind::UI {

class Sun;

class SunAnimationView : public TamBehaviour {
public:
    static constexpr float DefaultTargetScale = 1.1f;
    static constexpr float AppearDelay = 0.2f;
    static constexpr float AppearPunch = 0.5f;
    static constexpr float AppearPunchSeconds = 0.8f;
    static constexpr int AppearVibrato = 3;
    static constexpr float GrowSeconds = 1.5f;
    static constexpr float GrowOvershoot = 3;
    static constexpr float CountDelay = 0.45f;
    static constexpr float CountStepSeconds = 1.0f / 30;
    static constexpr int MaxCountSteps = 20;

    // Scene settings.
    float targetScale = DefaultTargetScale;
    // The sun's template: builds one under the given holder.
    std::function<Sun&(Engine::Node&)> sunTemplate;

    // Builds the holder in parent (the menu's sun place), hidden, and returns it.
    static SunAnimationView& Create(Engine::Node& parent);

    // The sun's node, or null while there is none.
    Engine::Node* Current() const;
    // The sun, or null.
    Sun* CurrentSun() const;

    // Shows the holder, and a new sun with the all-time brilliance popping
    // in; a sun already there stays as it is.
    void Show();
    void Hide();
    void HideImmediate();
    // Makes a sun when there is none (false otherwise), the holder at
    // targetScale times scale.
    bool Create(float scale);
    // The holder at targetScale, punched out and back after a moment; then onComplete.
    void Appear(std::function<void()> onComplete = {}) override;
    // Counts the sun up from the all-time brilliance and adds amount to the
    // score; nothing at all without a sun.
    void AddBrilliance(int amount);
    // The level's brilliance flies in and is added to the score.
    void Collect(int reward);
    void LanguageChanged();
    Routine BrillianceAddition(int current, int amount);

private:
    Engine::Ref<Engine::Node> current;
    Engine::Ref<Sun> sun;
};

} // namespace Tamarind::UI
