// The Tween and Sequence handles: settings and controls of a running tween.
#include "engine/tween/Tween.h"

#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <memory>

namespace Tamarind::Engine {

using Detail::TweenCore;

Tween& Tween::SetEase(Ease ease, float overshoot)
{
    if (core && core->active) {
        core->ease = ease;
        core->overshoot = overshoot;
        // Eased() prefers a curve over the named ease, so a curve set earlier has to go or this
        // call would change nothing.
        core->curve = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve)
{
    // The named ease is kept, and an empty function falls back to it.
    if (core && core->active) core->curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    if (core && core->active) core->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    if (core && core->active) {
        // Any negative count is stored as -1. Zero is stored as it is, but EffectiveLoops counts
        // it as one loop.
        core->loops = loops < 0 ? -1 : loops;
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaledTime(bool on)
{
    if (core && core->active) core->unscaled = on;
    return *this;
}

Tween& Tween::SetTarget(const void* target)
{
    if (core && core->active) core->target = target;
    return *this;
}

Tween& Tween::SetLink(Node& node)
{
    if (core && core->active) {
        core->linkNode = node.Weak();
        // The flag records that a link was made, so Alive can tell an expired handle from a tween
        // that never had a link. A node link and a component link may both be set; losing either
        // ends the tween.
        core->nodeLinked = true;
    }
    return *this;
}

Tween& Tween::SetLink(Component& component)
{
    if (core && core->active) {
        core->linkComponent = component.Weak();
        core->componentLinked = true;
    }
    return *this;
}

Tween& Tween::SetId(std::string id)
{
    if (core && core->active) core->id = std::move(id);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn)
{
    if (core && core->active) core->onStart = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn)
{
    if (core && core->active) core->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn)
{
    if (core && core->active) core->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> fn)
{
    if (core && core->active) core->onKill = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete)
{
    if (!core || !core->active || core->parent) return;
    auto keep = core; // a callback may drop the last other owner
    Detail::KillCore(*keep, complete);
}

void Tween::Pause()
{
    if (core && core->active && !core->parent) core->playing = false;
}

void Tween::Play()
{
    if (core && core->active && !core->parent) core->playing = true;
}

void Tween::Goto(float seconds)
{
    if (!core || !core->active || core->parent) return;
    auto keep = core;
    // A tween whose object is gone ends here before anything is applied to it. Otherwise the delay
    // is added, because position counts from before it: Goto(1) with a delay of 0.5 moves to 1.5.
    // Reaching the end this way completes the tween as usual.
    if (!keep->Alive()) Detail::EndSilently(*keep);
    else Detail::GotoTop(*keep, keep->delay + std::max(0.0f, seconds));
}

bool Tween::IsActive() const { return core && core->active; }
bool Tween::IsPlaying() const { return core && core->active && core->playing; }
bool Tween::IsComplete() const { return core && core->completed; }
const void* Tween::Target() const { return core ? core->target : nullptr; }

const std::string& Tween::Id() const
{
    static const std::string none;
    return core ? core->id : none;
}

float Tween::Duration() const { return core ? static_cast<float>(core->LoopDuration()) : 0.0f; }

float Tween::Elapsed() const
{
    if (!core) return 0;
    // Time over all loops, with the delay taken off: position 2 and delay 0.5 read as 1.5. It is 0
    // during the delay and stops at the total length.
    double t = std::max(0.0, core->position - core->delay);
    return static_cast<float>(std::min(t, core->LoopsDuration()));
}

WaitCondition Tween::WaitForCompletion() const
{
    // Held weakly, so a waiting routine does not keep the tween alive. The wait is over once the
    // core is inactive or gone, so a kill ends it too, and an empty handle never blocks.
    std::weak_ptr<TweenCore> weak = core;
    return {[weak] {
        auto c = weak.lock();
        return !c || !c->active;
    }};
}

Sequence& Sequence::Append(Tween t)
{
    if (core && t.core) Detail::InsertInto(*core, core->LoopDuration(), t.core);
    return *this;
}

Sequence& Sequence::Join(Tween t)
{
    // lastInsert is the start of whatever was put in last, be it a tween, a callback or an
    // interval. After a prepend it is 0.
    if (core && t.core) Detail::InsertInto(*core, core->lastInsert, t.core);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween t)
{
    if (core && t.core) Detail::InsertInto(*core, at, t.core);
    return *this;
}

Sequence& Sequence::Prepend(Tween t)
{
    if (core && t.core) Detail::PrependInto(*core, t.core);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (core && Detail::CanChange(*core)) {
        double end = core->LoopDuration();
        // An interval has no item; it only pushes out the end that LoopDuration reports. Appending
        // 0.5 to a sequence of length 1 makes it 1.5, and a Join after that starts at 1, together
        // with the interval.
        core->intervalEnd = end + std::max(0.0f, seconds);
        core->lastInsert = end;
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (core && Detail::CanChange(*core)) {
        // Everything already placed moves later, so the gap opens at 0: an item at 1 goes to 1.5
        // for an interval of 0.5.
        Detail::ShiftItems(*core, std::max(0.0f, seconds));
        core->lastInsert = 0;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn)
{
    if (core) Detail::InsertCallbackInto(*core, core->LoopDuration(), std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn)
{
    if (core) Detail::InsertCallbackInto(*core, at, std::move(fn));
    return *this;
}

} // namespace Tamarind::Engine
