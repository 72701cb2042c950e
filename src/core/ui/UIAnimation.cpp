/*
 * Animates one value of one node per component. The factories find or add the component for a type
 * and fill in its settings. Play() then binds the target, samples the start value if asked and
 * sets isPlaying, directly or through a delay routine. From there OnUpdate() advances the clock,
 * Apply() writes the eased value and Finish() loops, or destroys the component and calls the
 * handlers. isDestroyed guards the end of that path: a marked component is not played or handed
 * out by the factories again.
 */
#include "core/ui/UIAnimation.h"

#include "core/ui/Utilities.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Tamarind::UI {

using namespace Engine;

namespace {
bool NeedsRect(UIAnimation::Type t)
{
    using T = UIAnimation::Type;
    return t == T::PositionX || t == T::PositionY || t == T::Width || t == T::Height;
}
} // namespace

const char* UIAnimation::TypeName(Type type)
{
    switch (type) {
    case Type::PositionX: return "PositionX";
    case Type::PositionY: return "PositionY";
    case Type::ScaleX: return "ScaleX";
    case Type::ScaleY: return "ScaleY";
    case Type::RotationZ: return "RotationZ";
    case Type::Width: return "Width";
    case Type::Height: return "Height";
    case Type::Color: return "Color";
    case Type::Alpha: return "Alpha";
    }
    return "?";
}

// One live component per type keeps two runs from writing the same value. A component marked
// destroyed may still be listed, so it is passed over; a finish handler that asks for the same
// type therefore gets a new one. A reused component keeps its style, loop, delay, id and handlers,
// as the factories do not reset them.
UIAnimation& UIAnimation::GetUIAnimation(Node& target, Type type)
{
    for (auto* animation : target.GetComponents<UIAnimation>())
        if (!animation->isDestroyed && animation->type == type) return *animation;
    auto& added = target.AddComponent<UIAnimation>();
    added.type = type;
    return added;
}

// The start value is left for Play() to read, so fromValue is stale until then.
UIAnimation& UIAnimation::To(Node& target, Type type, float to, float seconds)
{
    auto& a = GetUIAnimation(target, type);
    a.duration = seconds;
    a.destroyOnFinish = true;
    a.useCurrentFrom = true;
    a.toValue = to;
    return a;
}

UIAnimation& UIAnimation::FromTo(Node& target, Type type, float from, float to, float seconds)
{
    auto& a = GetUIAnimation(target, type);
    a.duration = seconds;
    a.destroyOnFinish = true;
    a.useCurrentFrom = false;
    a.fromValue = from;
    a.toValue = to;
    return a;
}

UIAnimation& UIAnimation::PositionX(Node& t, float to, float d) { return To(t, Type::PositionX, to, d); }
UIAnimation& UIAnimation::PositionX(Node& t, float f, float to, float d)
{
    return FromTo(t, Type::PositionX, f, to, d);
}
UIAnimation& UIAnimation::PositionY(Node& t, float to, float d) { return To(t, Type::PositionY, to, d); }
UIAnimation& UIAnimation::PositionY(Node& t, float f, float to, float d)
{
    return FromTo(t, Type::PositionY, f, to, d);
}
UIAnimation& UIAnimation::ScaleX(Node& t, float to, float d) { return To(t, Type::ScaleX, to, d); }
UIAnimation& UIAnimation::ScaleX(Node& t, float f, float to, float d) { return FromTo(t, Type::ScaleX, f, to, d); }
UIAnimation& UIAnimation::ScaleY(Node& t, float to, float d) { return To(t, Type::ScaleY, to, d); }
UIAnimation& UIAnimation::ScaleY(Node& t, float f, float to, float d) { return FromTo(t, Type::ScaleY, f, to, d); }
UIAnimation& UIAnimation::RotationZ(Node& t, float to, float d) { return To(t, Type::RotationZ, to, d); }
UIAnimation& UIAnimation::RotationZ(Node& t, float f, float to, float d)
{
    return FromTo(t, Type::RotationZ, f, to, d);
}
UIAnimation& UIAnimation::Width(Node& t, float to, float d) { return To(t, Type::Width, to, d); }
UIAnimation& UIAnimation::Width(Node& t, float f, float to, float d) { return FromTo(t, Type::Width, f, to, d); }
UIAnimation& UIAnimation::Height(Node& t, float to, float d) { return To(t, Type::Height, to, d); }
UIAnimation& UIAnimation::Height(Node& t, float f, float to, float d) { return FromTo(t, Type::Height, f, to, d); }
UIAnimation& UIAnimation::Alpha(Node& t, float to, float d) { return To(t, Type::Alpha, to, d); }
UIAnimation& UIAnimation::Alpha(Node& t, float f, float to, float d) { return FromTo(t, Type::Alpha, f, to, d); }

UIAnimation& UIAnimation::Color(Graphic& graphic, Engine::Color to, float seconds)
{
    // The start colour handed over here is never read: the run reads the graphic's.
    auto& a = Color(graphic, Engine::Color::White(), to, seconds);
    // Must follow the call, because the overload with a start colour clears the flag.
    a.useCurrentFrom = true;
    return a;
}

UIAnimation& UIAnimation::Color(Graphic& graphic, Engine::Color from, Engine::Color to, float seconds)
{
    auto& a = GetUIAnimation(graphic.GetNode(), Type::Color);
    a.duration = seconds;
    a.destroyOnFinish = true;
    a.useCurrentFrom = false;
    a.fromColor = from;
    a.toColor = to;
    return a;
}

UIAnimation* UIAnimation::GetAnimation(Node& target, Type type)
{
    for (auto* animation : target.GetComponents<UIAnimation>())
        if (animation->type == type) return animation;
    return nullptr;
}

// Collects into its own list, so callers can play or stop the matches while components are added
// to the node, as Bind() may do for Alpha.
std::vector<UIAnimation*> UIAnimation::GetAnimationsById(Node& target, const std::string& animationId)
{
    std::vector<UIAnimation*> found;
    for (auto* animation : target.GetComponents<UIAnimation>())
        if (animation->id == animationId) found.push_back(animation);
    return found;
}

void UIAnimation::PlayAllById(Node& target, const std::string& animationId)
{
    for (auto* animation : GetAnimationsById(target, animationId)) animation->Play();
}

void UIAnimation::StopAllById(Node& target, const std::string& animationId)
{
    for (auto* animation : GetAnimationsById(target, animationId)) animation->Stop();
}

void UIAnimation::DestroyAllAnimations(Node& target)
{
    for (auto* animation : target.GetComponents<UIAnimation>()) animation->DestroyAnimation();
}

// Chains two Color runs: the first fades out and its finish handler makes the change and starts
// the second. With 0.4 seconds each takes 0.2. The colour is captured up front, as the graphic is
// at alpha 0 by the time of the handler; both ends use alpha 1, whatever alpha the graphic had.
void UIAnimation::SwapGraphic(Graphic& target, std::function<void()> change, float seconds)
{
    auto c = target.GetColor();
    auto& out = Color(target, {c.r, c.g, c.b, 1}, {c.r, c.g, c.b, 0}, seconds / 2);
    out.style = Style::EaseOut;
    Ref<Graphic> ref = target.Weak<Graphic>();
    out.OnAnimationFinished.Connect([ref, change = std::move(change), c, seconds](Node&) {
        if (change) change();
        // Looked up after the change, which may itself have removed the graphic. Color() gives a
        // new component here, since the one that just finished is already marked destroyed, so
        // this handler does not hang on the fade-in.
        auto* g = ref.Get();
        if (!g) return;
        auto& in = Color(*g, {c.r, c.g, c.b, 0}, {c.r, c.g, c.b, 1}, seconds / 2);
        in.style = Style::EaseOut;
        in.Play();
    });
    out.Play();
}

// Finds what the type writes to, before Play() reads or applies anything. Only a Color run can
// fail here; Alpha makes its own canvas group when the node has none.
bool UIAnimation::Bind()
{
    Node& node = GetNode();
    const char* missing = nullptr;
    if (type == Type::Color) {
        auto* g = node.GetComponent<Graphic>();
        graphic = g ? g->Weak<Graphic>() : nullptr;
        if (!g) missing = "graphic";
    } else if (type == Type::Alpha) {
        // A group held from an earlier run is kept, and with it canvasGroupAdded, which tells
        // DestroyAnimation() whether the group is its to remove.
        if (!canvasGroup) {
            auto* group = node.GetComponent<CanvasGroup>();
            if (!group) {
                group = &node.AddComponent<CanvasGroup>();
                group->SetBlocksRaycasts(false);
                canvasGroupAdded = true;
            }
            canvasGroup = group->Weak<CanvasGroup>();
        }
    } else if (NeedsRect(type)) {
        // Every node of this engine has a rect transform.
    }
    if (missing) {
        Log::Error("[UIAnimation] Cannot play {} animation on {}: it has no {}", TypeName(type), node.Name(), missing);
        return false;
    }
    // Lets each new run report a lost graphic once.
    reportedLostTarget = false;
    return true;
}

// Reads the same quantities Apply() writes, so a run from the current value starts without a jump.
// Color has no single float and is read in Play() instead.
float UIAnimation::ReadValue() const
{
    const auto& rect = GetNode().Rect();
    switch (type) {
    case Type::PositionX: return rect.AnchoredPosition().x;
    case Type::PositionY: return rect.AnchoredPosition().y;
    case Type::ScaleX: return rect.LocalScale().x;
    case Type::ScaleY: return rect.LocalScale().y;
    case Type::RotationZ: return rect.LocalRotationZ();
    case Type::Width: return rect.SizeDelta().x;
    case Type::Height: return rect.SizeDelta().y;
    case Type::Alpha: return canvasGroup ? canvasGroup->Alpha() : 0.0f;
    case Type::Color: return 0;
    }
    return 0;
}

void UIAnimation::Play()
{
    if (isDestroyed) return;
    if (!Bind()) return;
    // Sampled at the call, before any start delay: a value that changes during the wait does not
    // move the start.
    if (useCurrentFrom) {
        if (type == Type::Color) fromColor = graphic->GetColor();
        else fromValue = ReadValue();
    }
    // Shows the start value during the delay too. With a duration of 0 this already writes the end
    // value.
    if (startOnFirstFrame) Apply(0);
    // A pending delayed start gives way to this one, so the run starts once.
    delayedStart.Stop();
    // The wait needs a routine on an active object; an inactive one skips the delay and is marked
    // playing at once.
    if (startDelay > 0 && IsActive()) {
        delayedStart = StartRoutine(DelayedStart(startDelay));
        return;
    }
    elapsedTime = 0;
    isPlaying = true;
}

Routine UIAnimation::DelayedStart(float delay)
{
    co_await Seconds{delay};
    elapsedTime = 0;
    isPlaying = true;
}

void UIAnimation::Stop()
{
    isPlaying = false;
    delayedStart.Stop();
}

void UIAnimation::OnStarted()
{
    if (playOnStart) Play();
}

void UIAnimation::Apply(float time)
{
    // A duration of 0 or less counts as complete, which avoids dividing by zero. Time past the end
    // is cut off: 0.6 of 0.5 seconds gives 1.
    float t = duration > 0 ? std::min(time, duration) / duration : 1.0f;
    float eased = t;
    switch (style) {
    case Style::Linear: break;
    case Style::EaseIn: eased = Utilities::EaseIn(t); break;
    case Style::EaseOut: eased = Utilities::EaseOut(t); break;
    case Style::Custom: eased = animationCurve ? animationCurve(t) : t; break; // no curve: linear
    }
    auto& rect = GetNode().Rect();
    if (type == Type::Color) {
        auto* g = graphic.Get();
        if (!g) {
            if (!reportedLostTarget)
                Log::Error("[UIAnimation] The graphic of {} is gone; its Color animation stops", GetNode().Name());
            reportedLostTarget = true;
            isPlaying = false;
            return;
        }
        // A custom curve may leave 0..1, so colours are clamped. The plain values below are not
        // and can overshoot: 100 to 200 at 1.2 gives 220.
        float c = Clamp01(eased);
        g->SetColor(c == 1 ? toColor : Lerp(fromColor, toColor, c));
        return;
    }
    // At exactly 1 the end value is used as it is, free of rounding from the sum.
    float value = eased == 1 ? toValue : fromValue + (toValue - fromValue) * eased;
    // Read fresh at each step, so the other axis keeps what a parallel animation wrote to it.
    auto pos = rect.AnchoredPosition();
    auto scale = rect.LocalScale();
    auto size = rect.SizeDelta();
    switch (type) {
    case Type::PositionX: rect.SetAnchoredPosition({value, pos.y}); break;
    case Type::PositionY: rect.SetAnchoredPosition({pos.x, value}); break;
    case Type::ScaleX: rect.SetLocalScale(Vec3{value, scale.y, scale.z}); break;
    case Type::ScaleY: rect.SetLocalScale(Vec3{scale.x, value, scale.z}); break;
    case Type::RotationZ: rect.SetLocalRotationZ(value); break;
    case Type::Width: rect.SetSizeDelta({value, size.y}); break;
    case Type::Height: rect.SetSizeDelta({size.x, value}); break;
    case Type::Alpha:
        if (auto* group = canvasGroup.Get()) group->SetAlpha(value);
        else isPlaying = false;
        break;
    case Type::Color: break;
    }
}

void UIAnimation::OnUpdate(float deltaTime)
{
    if (!isPlaying) return;
    elapsedTime += deltaTime;
    Apply(elapsedTime);
    GetScene().MarkDirty();
    // Apply() clears isPlaying when the target is gone; the second check keeps such a run from
    // finishing and calling handlers.
    if (isPlaying && elapsedTime >= duration) Finish();
}

void UIAnimation::Finish()
{
    isPlaying = false;
    switch (loopType) {
    case LoopType::None:
        // Destroyed before the handlers run, so they can start a new animation of this type. The
        // signal and node are still used afterwards, which relies on RemoveComponent() not freeing
        // this object at once.
        if (destroyOnFinish) DestroyAnimation();
        if (!OnAnimationFinished.Empty()) OnAnimationFinished.Emit(GetNode());
        break;
    case LoopType::Reverse:
        // Keeps Play() from replacing the swapped start: 0 to 1 is followed by 1 to 0. Looping
        // through Play() repeats the start delay every round.
        useCurrentFrom = false;
        std::swap(fromValue, toValue);
        std::swap(fromColor, toColor);
        Play();
        break;
    case LoopType::Repeat: Play(); break;
    }
}

// Marks itself first, so a repeated call does nothing and the components are removed once. No
// handlers are called from here.
void UIAnimation::DestroyAnimation()
{
    if (isDestroyed) return;
    isDestroyed = true;
    isPlaying = false;
    delayedStart.Stop();
    Node& node = GetNode();
    if (canvasGroupAdded)
        if (auto* group = canvasGroup.Get()) node.RemoveComponent(*group);
    node.RemoveComponent(*this);
}

} // namespace Tamarind::UI
