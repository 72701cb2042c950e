#include "engine/ui/controls/Button.h"

#include "engine/Node.h"
#include "engine/Scene.h"

#include <algorithm>

namespace Tamarind::Engine {

void Button::SetPressed(bool on)
{
    if (on == pressed) return;
    // The scale at rest is taken when a press starts from rest, so a scale
    // set by the game between presses is kept.
    if (on && pressAmount == 0) restScale = Rect().LocalScale();
    pressed = on;
}

void Button::OnPointerDown(const PointerEventData&)
{
    if (IsInteractable()) SetPressed(true);
}

void Button::OnPointerUp(const PointerEventData&) { SetPressed(false); }

void Button::OnPointerClick(const PointerEventData&)
{
    if (IsInteractable()) OnClick.Emit();
}

void Button::OnUpdate(float)
{
    float target = pressed ? 1.0f : 0.0f;
    if (pressAmount == target) return;
    // Unscaled: a paused game still answers its buttons.
    float deltaTime = GetScene().Time().unscaledDeltaTime;
    float step = PressScaleDuration > 0 ? deltaTime / PressScaleDuration : 1;
    pressAmount = pressed ? std::min(1.0f, pressAmount + step) : std::max(0.0f, pressAmount - step);
    float factor = Lerp(1.0f, pressedScale, pressAmount);
    Rect().SetLocalScale(restScale * factor);
    GetScene().MarkDirty();
}

void Button::OnHidden()
{
    // Hidden while held: come back at rest.
    if (pressAmount > 0) Rect().SetLocalScale(restScale);
    pressed = false;
    pressAmount = 0;
}

} // namespace Tamarind::Engine
