/*
 * Gives a widget its rect and canvas group and plays shake, pulse and twist effects. Each effect
 * is a routine that starts one UIAnimation, waits its duration and starts the next. A new call
 * stops the routine of the same effect first, so two sequences do not steer one value.
 */
#include "core/ui/UIWidget.h"

#include "core/ui/UIAnimation.h"
#include "engine/Node.h"
#include "engine/ui/Graphic.h"

namespace Tamarind::UI {

using namespace Engine;

RectTransform* UIWidget::RectT() const { return &GetNode().Rect(); }

CanvasGroup& UIWidget::CG()
{
    // The cached group may have been removed since, for example by an Alpha animation that had
    // added it, so it is checked before use and looked up again.
    if (auto* cached = canvasGroup.Get(); cached && !cached->IsDestroyed()) return *cached;
    auto* group = GetComponent<CanvasGroup>();
    if (!group) group = &GetNode().AddComponent<CanvasGroup>();
    canvasGroup = group->Weak<CanvasGroup>();
    return *group;
}

void UIWidget::ShakeLeft(float origX, float animDuration, float shakeForce)
{
    UIAnimation::PositionX(GetNode(), origX - shakeForce, animDuration).Play();
}

void UIWidget::ShakeRight(float origX, float animDuration, float shakeForce)
{
    UIAnimation::PositionX(GetNode(), origX + shakeForce, animDuration).Play();
}

// origX is the resting position from the caller, not read here, as the node may be in mid-shake.
void UIWidget::Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration)
{
    shakeRoutine.Stop();
    shakeRoutine = StartRoutine(ShakeRoutine(origX, shakeAmount, shakeForce, shakeAnimDuration));
}

Routine UIWidget::ShakeRoutine(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration)
{
    // With origX 100, force 10 and amount 3 the stops are 90, 110, 90, then 100 below.
    for (int i = 0; i < shakeAmount; ++i) {
        if (i % 2 == 0) ShakeLeft(origX, shakeAnimDuration, shakeForce);
        else ShakeRight(origX, shakeAnimDuration, shakeForce);
        co_await Engine::Seconds{shakeAnimDuration};
    }
    UIAnimation::PositionX(GetNode(), origX, shakeAnimDuration).Play();
    // Cleared while the slide home still runs; nothing waits for it.
    shakeRoutine = {};
}

void UIWidget::Pulse(Vec2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration)
{
    pulseRoutine.Stop();
    pulseRoutine = StartRoutine(PulseRoutine(origScale, pulseAmount, pulseForce, pulseAnimDuration));
}

Routine UIWidget::PulseRoutine(Vec2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration)
{
    float half = pulseAnimDuration / 2;
    for (int i = 0; i < pulseAmount; ++i) {
        // One animation drives one axis, so both start together. From scale 1, force 1.2 over 0.4
        // seconds grows to 1.2 in 0.2 and shrinks back in 0.2.
        UIAnimation::ScaleX(GetNode(), origScale.x * pulseForce, half).Play();
        UIAnimation::ScaleY(GetNode(), origScale.y * pulseForce, half).Play();
        co_await Engine::Seconds{half};
        UIAnimation::ScaleX(GetNode(), origScale.x, half).Play();
        UIAnimation::ScaleY(GetNode(), origScale.y, half).Play();
        co_await Engine::Seconds{half};
    }
    pulseRoutine = {};
}

void UIWidget::Twist(int twistAmount, float twistForce, float twistAnimDuration)
{
    twistRoutine.Stop();
    twistRoutine = StartRoutine(TwistRoutine(twistAmount, twistForce, twistAnimDuration));
}

Routine UIWidget::TwistRoutine(int twistAmount, float twistForce, float twistAnimDuration)
{
    UIAnimation::RotationZ(GetNode(), 0, -twistForce, twistAnimDuration).Play();
    co_await Engine::Seconds{twistAnimDuration};
    float last = twistForce; // where the last swing ends (+force when there is none)
    for (int i = 0; i < twistAmount; ++i) {
        // Force 15 and amount 2 go 0 to -15, -15 to 15, 15 to -15, then -15 to 0.
        float from = i % 2 == 0 ? -twistForce : twistForce;
        last = -from;
        UIAnimation::RotationZ(GetNode(), from, last, twistAnimDuration).Play();
        co_await Engine::Seconds{twistAnimDuration};
    }
    UIAnimation::RotationZ(GetNode(), last, 0, twistAnimDuration).Play();
    twistRoutine = {};
}

} // namespace Tamarind::UI
