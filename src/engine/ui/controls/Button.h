#pragma once
// Button: raises OnClick when tapped while interactable. While held it
// shrinks a little (PressedScale) and springs back on release, so a tap
// feels answered even before the click does anything.

#include "engine/Math.h"
#include "engine/Signal.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/input/PointerEvent.h"

namespace Tamarind::Engine {

class Button : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    static constexpr float DefaultPressedScale = 0.95f;
    // Seconds of the press and release scale change.
    static constexpr float PressScaleDuration = 0.08f;

    Signal<> OnClick;

    float PressedScale() const { return pressedScale; }
    // 1 turns the feedback off.
    void SetPressedScale(float scale) { pressedScale = scale; }
    bool IsPressed() const { return pressed; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnUpdate(float deltaTime) override;
    void OnHidden() override;

private:
    void SetPressed(bool on);

    float pressedScale = DefaultPressedScale;
    bool pressed = false;
    Vec3 restScale = Vec3::One();
    float pressAmount = 0; // 0 at rest, 1 fully pressed
};

} // namespace Tamarind::Engine
