/*
 * Drives a slider through the getter and setter bound by SetSlider, and animates the whole node in
 * and out. Fills are tweens tagged with sliderKey, which is how KillFill finds the running one
 * before Play, Empty or ResetState changes the value. Until a slider is bound, these calls leave
 * everything as it is.
 */
#include "core/ui/ProgressAnimator.h"

#include "core/ui/TweenShortcuts.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr float AppearDelay = 0.7f, AppearFade = 0.4f, AppearScaleTime = 0.3f, AppearStartScale = 1.2f;
constexpr float DisappearDelay = 0.2f, DisappearFade = 0.3f, DisappearScaleTime = 0.8f;

CanvasGroup& GroupOf(Node& node)
{
    auto* group = node.GetComponent<CanvasGroup>();
    return group ? *group : node.AddComponent<CanvasGroup>();
}
} // namespace

void ProgressAnimator::SetSlider(Component& control, std::function<float()> get, std::function<void(float)> set)
{
    slider = control.Weak();
    sliderKey = TargetKey(&control);
    getValue = std::move(get);
    setValue = std::move(set);
    // OnCreated can't reset a slider that isn't bound yet, so binding does it here.
    if (GetNode().ActiveInHierarchy()) SetValue(0); // as on creation: the bar starts empty
}

float ProgressAnimator::SliderValue() const { return slider && getValue ? getValue() : 0.0f; }

void ProgressAnimator::SetValue(float v)
{
    if (slider && setValue) setValue(v);
}

void ProgressAnimator::KillFill()
{
    if (sliderKey) Tweens::Kill(sliderKey);
}

void ProgressAnimator::Play(int completed, int total, float speedFactorOverride, bool disableReset)
{
    if (!slider) return;
    KillFill();
    // A fraction, not a percentage: 3 of 4 gives 0.75.
    float target = total != 0 ? static_cast<float>(completed) * 100.0f / static_cast<float>(total) / 100.0f : 0.0f;
    // Comes before the value is read below, so after a reset the fill runs all the way up from 0.
    if (resetOnPlay && !disableReset) SetValue(0);
    float speed = speedFactorOverride > 0 ? speedFactorOverride : (speedFactor > 0 ? speedFactor : 1.0f);
    float value = SliderValue();
    // Only upward moves are animated; from 0.8 a target of 0.5 is set at once. This also keeps the
    // duration below above zero.
    if (target <= value) {
        SetValue(target);
        return;
    }
    // Dividing the distance by the speed keeps the pace constant: from 0.25 to 0.75 at 0.5 a
    // second takes 1 s.
    Tweens::To(getValue, setValue, target, (target - value) / speed).SetTarget(sliderKey).SetLink(*slider);
}

void ProgressAnimator::Empty()
{
    if (!slider) return;
    KillFill();
    float value = SliderValue();
    // A bar at 0.6 empties in 2 s at speed 0.3, and in 0.6 s when no speed is set.
    float duration = speedFactor > 0 ? value / speedFactor : value;
    Tweens::To(getValue, setValue, 0.0f, duration).SetTarget(sliderKey).SetLink(*slider);
}

void ProgressAnimator::ResetState()
{
    KillFill();
    SetValue(0);
}

void ProgressAnimator::Appear(std::function<void()> onComplete)
{
    Node& node = GetNode();
    auto& group = GroupOf(node);
    // The start state is set before activation, so the node doesn't flash at full size and alpha
    // during the delay.
    group.SetAlpha(0);
    node.Rect().SetLocalScale(AppearStartScale);
    node.SetActive(true);
    TweenShortcuts::FadeTo(group, 1, AppearFade).SetDelay(AppearDelay);
    Tweens::Scale(node, 1, AppearScaleTime).SetDelay(AppearDelay).SetEase(Ease::OutBack);
    // Timed by the fade, which outlasts the scaling: 0.7 + 0.4 = 1.1 s.
    if (onComplete) Tweens::Delay(AppearDelay + AppearFade).SetLink(node).OnComplete(std::move(onComplete));
}

void ProgressAnimator::Disappear(std::function<void()> onComplete)
{
    Node& node = GetNode();
    node.SetActive(true);
    TweenShortcuts::FadeTo(GroupOf(node), 0, DisappearFade).SetDelay(DisappearDelay);
    Tweens::Scale(node, 0, DisappearScaleTime).SetDelay(DisappearDelay).SetEase(Ease::InBack);
    // Here the scaling is the longer part: 0.2 + 0.8 = 1 s. The node is left active, at alpha 0
    // and scale 0.
    if (onComplete) Tweens::Delay(DisappearDelay + DisappearScaleTime).SetLink(node).OnComplete(std::move(onComplete));
}

void ProgressAnimator::OnCreated() { SetValue(0); }

void ProgressAnimator::OnShown()
{
    if (resetOnPlay) SetValue(0);
}

} // namespace Tamarind::UI
