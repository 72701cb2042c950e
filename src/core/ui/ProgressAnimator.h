#pragma once
// ProgressAnimator: animates a slider from its value to a fraction at a
// given speed: the bonus-word cache fill and the word-quiz
// progress. The slider is any control with a value from 0 to 1; a tween of
// it has the slider as its target, so Tweens::Kill(&slider) stops it. A new
// Play, Empty or ResetState first ends the running fill, so two never fight.
//
// Play with a total of 0 animates to 0 rather than dividing by zero.

#include "core/component/TamBehaviour.h"
#include "engine/Ref.h"

#include <functional>

namespace Tamarind::UI {

class ProgressAnimator : public TamBehaviour {
public:
    // Binds the slider by its component and how to read and write its value.
    void SetSlider(Engine::Component& slider, std::function<float()> get, std::function<void(float)> set);
    // Any slider component with Value() and SetValue(float).
    template <class S>
        requires requires(S& s) {
            s.Value();
            s.SetValue(0.0f);
        }
    void SetSlider(S& slider)
    {
        Engine::Ref<S> ref = slider.template Weak<S>();
        SetSlider(
            slider,
            [ref] {
                auto* s = ref.Get();
                return s ? static_cast<float>(s->Value()) : 0.0f;
            },
            [ref](float v) {
                if (auto* s = ref.Get()) s->SetValue(v);
            });
    }
    float SliderValue() const;

    void SetSpeedFactor(float fractionPerSecond) { speedFactor = fractionPerSecond; }
    float SpeedFactor() const { return speedFactor; }
    void SetResetOnPlay(bool on) { resetOnPlay = on; }
    bool ResetOnPlay() const { return resetOnPlay; }

    // To completed / total at speedFactorOverride (> 0), else speedFactor
    // (> 0), else 1 fraction a second; at once when that is not above the value.
    void Play(int completed, int total, float speedFactorOverride = 0, bool disableReset = false);
    // To 0 over value / speedFactor seconds (value seconds when speedFactor <= 0).
    void Empty();
    // Value 0 at once.
    void ResetState();
    // Alpha 0 and scale 1.2, active; after 0.7 s alpha to 1 (0.4 s) and scale to 1 (0.3 s, OutBack).
    void Appear(std::function<void()> onComplete = {}) override;
    // Active; after 0.2 s alpha to 0 (0.3 s) and scale to 0 (0.8 s, InBack).
    void Disappear(std::function<void()> onComplete = {}) override;

    void OnCreated() override;
    void OnShown() override;

private:
    void SetValue(float v);
    void KillFill();

    Engine::Ref<Engine::Component> slider;
    const void* sliderKey = nullptr;
    std::function<float()> getValue;
    std::function<void(float)> setValue;
    float speedFactor = 0;
    bool resetOnPlay = false;
};

} // namespace Tamarind::UI
