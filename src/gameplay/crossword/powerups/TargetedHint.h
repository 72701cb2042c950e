#pragma once
// TargetedHint: the two-step hint. A press lights every unrevealed cell and
// locks the wheel; the next release picks the lit cell under it, which is
// revealed and only then paid for (one letter-wheel targeted hint). A
// release anywhere else, the button included, ends the mode without paying,
// so a second press only switches it off.
//
// While the mode is on a clear layer over the whole screen takes the
// release, so it reaches neither the wheel nor another button.

#include "engine/ui/input/PointerEvent.h"
#include "gameplay/crossword/powerups/WheelPowerUpButton.h"

namespace Tamarind::Gameplay {

class TargetedHint : public WheelPowerUpButton<TargetedHint> {
public:
    // A release sooner than this after the switch is the press's own.
    static constexpr float MinTapGap = 0.1f;

    // The button at the middle right of the wheel.
    static TargetedHint& Create(Engine::Node& parent);

    PowerUpType Type() const override { return PowerUpType::TargetedHint; }
    void SetEnabled(bool enabled) override;
    void Act() override;
    // Ends the mode: nothing lit, the wheel unlocked.
    void Dismiss();
    // A release at a canvas point while the mode is on.
    void Released(Engine::Vec2 canvasPoint);

    bool IsOn() const { return isOn; }
    float LastClickTime() const { return lastClickTime; }

private:
    float Now() const;
    void ShowCatcher(bool shown);

    bool isOn = false;
    float lastClickTime = 0;
    Engine::Ref<Engine::Node> catcher;
};

// The clear layer that hands the mode's release to the button.
class TargetedHintCatcher : public Engine::Component, public Engine::IPointerUpHandler {
public:
    Engine::Ref<TargetedHint> hint;
    void OnPointerUp(const Engine::PointerEventData& event) override;
};

} // namespace Tamarind::Gameplay
