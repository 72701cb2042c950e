/*
 * Moves tweens and sequences to positions in time and ends them. A top-level core enters through
 * GotoTop or KillCore, which start it once, pass the time after its delay to Render and run its
 * callbacks. Render applies a value or moves a sequence's head over its items, which render their
 * own nested cores in turn. Callbacks may end the core they belong to, so active is tested again
 * after them. Sequences are put together by the insert and shift functions before they start, and
 * Launch hands a new core to the current scene's manager.
 */
#include "engine/tween/TweenCore.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Tamarind::Engine::Detail {

namespace {

// A node goes when it or any ancestor is destroyed (freed at the end of the frame).
bool Doomed(const Node& node)
{
    for (const Node* n = &node; n; n = n->Parent())
        if (n->IsDestroyed()) return true;
    return false;
}

// Needed early because GotoNested and Render call each other through nested sequences.
void Render(TweenCore& c, double t, bool atEnd, bool silent);

// Here t runs over all loops, without the delay. At a loop boundary atEnd picks the loop just
// finished: with a duration of 1 and t = 2, it gives loop 1 at fraction 1, where an ordinary step
// gives loop 2 at fraction 0.
void RenderTween(TweenCore& c, double t, bool atEnd)
{
    double d = c.duration;
    int loop = 0;
    double fraction = 1;
    if (d <= 0) {
        // Without length there is nothing to divide by, so the end of the last loop is shown at
        // once. Endless loops, reported as -1, use loop 0.
        loop = std::max(0, c.EffectiveLoops() - 1);
    } else if (atEnd) {
        loop = std::max(0, static_cast<int>(std::llround(t / d)) - 1);
    } else {
        loop = std::max(0, static_cast<int>(std::floor(t / d)));
        fraction = std::clamp((t - loop * d) / d, 0.0, 1.0);
    }
    // Odd yoyo loops run from 1 back to 0, so two loops end on the start value.
    if (c.loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    float eased = c.Eased(static_cast<float>(fraction));
    if (c.apply) c.apply(c.loopType == LoopType::Incremental ? loop : 0, eased);
}

void SortItems(TweenCore& s)
{
    if (s.sorted) return;
    // std::sort does not keep equal elements in order, so the insertion number decides between
    // items with the same start.
    std::sort(s.items.begin(), s.items.end(), [](const SequenceItem& a, const SequenceItem& b) {
        return a.start < b.start || (a.start == b.start && a.order < b.order);
    });
    s.sorted = true;
}

bool LoopRunsBackward(const TweenCore& s) { return s.loopType == LoopType::Yoyo && s.loop % 2 == 1; }

// Moves a nested tween to a position within it (its delay included).
void GotoNested(TweenCore& child, double position, bool atEnd, bool silent)
{
    child.position = position;
    if (position < child.delay - TimeEpsilon && !atEnd) {
        if (child.started) Render(child, 0, false, true); // back into its delay: its start
        return;
    }
    // A silent pass still runs startup and holds back only the callbacks. Rewind leaves started
    // set, so neither startup nor OnStart repeats on later loops.
    if (!child.started) {
        child.started = true;
        if (child.startup) child.startup();
        if (!silent && child.onStart) child.onStart();
        if (!child.active) return;
    }
    Render(child, std::max(0.0, position - child.delay), atEnd, silent);
    if (!silent && child.active && child.onUpdate) child.onUpdate();
}

// Puts every started item back to its start, last first, so that the first
// of several tweens of one value has the final word.
void Rewind(TweenCore& c)
{
    if (!c.isSequence) {
        if (c.started && c.active) RenderTween(c, 0, false);
        return;
    }
    SortItems(c);
    for (auto it = c.items.rbegin(); it != c.items.rend(); ++it)
        if (it->tween && it->tween->started && it->tween->active) Rewind(*it->tween);
    // Clears the marks so that items can run again. The loop count is reset too, so a caller in
    // the middle of counting must restore it, as BeginLoop does.
    for (auto& item : c.items) item.done = item.fired = false;
    c.head = 0;
    c.loop = 0;
}

void MoveHead(TweenCore& s, double to, bool silent)
{
    SortItems(s);
    double from = s.head;
    // In an odd yoyo loop the head travels from the end to 0, so a falling position is progress
    // there. Moving with the loop fires callbacks; moving against it only arms the ones passed, so
    // they fire when the head returns.
    bool withLoop = (to >= from) != LoopRunsBackward(s); // moving the loop's own way
    if (to >= from) {
        for (std::size_t i = 0; i < s.items.size() && s.active; ++i) {
            auto& item = s.items[i];
            if (!item.tween) {
                if (!withLoop) {
                    if (item.start >= from - TimeEpsilon && item.start <= to + TimeEpsilon) item.fired = false;
                } else if (!item.fired && item.start <= to + TimeEpsilon) {
                    item.fired = true;
                    if (!silent && item.callback) item.callback();
                }
                continue;
            }
            auto& child = *item.tween;
            if (item.done || !child.active || to + TimeEpsilon < item.start) continue;
            if (!child.Alive()) {
                EndSilently(child);
                item.done = true;
                continue;
            }
            double full = child.FullDuration();
            double local = to - item.start;
            bool reached = local >= full - TimeEpsilon;
            // A step past the end is cut to the exact end: an item at 1 lasting 0.5, with the head
            // moved to 3, has local time 2 but is placed at 0.5.
            GotoNested(child, reached ? full : local, reached, silent);
            if (reached && child.active) {
                // The child is marked but stays active, so a later loop or a move back can still
                // drive it. Its OnKill does not run here.
                item.done = true;
                child.completed = true;
                if (!silent && child.onComplete) child.onComplete();
            }
        }
    } else {
        // Last item first, so that where several tweens share a value the earliest one writes
        // last.
        for (std::size_t k = s.items.size(); k-- > 0 && s.active;) {
            auto& item = s.items[k];
            if (item.start > from + TimeEpsilon) continue; // not reached: already at its start
            if (!item.tween) {
                if (item.start < to - TimeEpsilon) continue;
                if (!withLoop) item.fired = false;
                else if (!item.fired) {
                    item.fired = true;
                    if (!silent && item.callback) item.callback();
                }
                continue;
            }
            auto& child = *item.tween;
            if (!child.active || !child.started) continue;
            if (!child.Alive()) {
                EndSilently(child);
                continue;
            }
            double full = child.FullDuration();
            if (item.start + full < to - TimeEpsilon && item.done) continue; // wholly behind: at its end
            double local = std::clamp(to - item.start, 0.0, full);
            bool atEnd = local >= full - TimeEpsilon;
            GotoNested(child, local, atEnd, silent);
            // Leaving its end clears the mark, so the next upward pass renders the item again.
            item.done = atEnd;
        }
    }
    s.head = to;
}

// Prepares the items for the loop just entered. In a yoyo of length 2, a callback at 2 has fired
// on the way out and stays marked, so it does not fire twice at the turn; one at 1 is armed again
// for the way back.
void BeginLoop(TweenCore& s)
{
    if (s.loopType == LoopType::Yoyo) {
        // The head turns where it is; what sits at the turn already happened.
        // (Tweens keep their marks: the pass just ended left each at the
        // end it is now moving away from.)
        for (auto& item : s.items)
            if (!item.tween) item.fired = std::fabs(item.start - s.head) <= TimeEpsilon;
        return;
    }
    int loop = s.loop;
    Rewind(s);
    // Rewind set the count to 0; without restoring it, the loop in RenderSequence would never
    // reach its target.
    s.loop = loop;
}

void RenderSequence(TweenCore& s, double t, bool atEnd, bool silent)
{
    double d = s.LoopDuration();
    int loop = 0;
    double local = 0;
    if (d <= 0) {
        loop = 0;
    } else if (atEnd) {
        loop = std::max(0, static_cast<int>(std::llround(t / d)) - 1);
        local = d;
    } else {
        loop = std::max(0, static_cast<int>(std::floor(t / d)));
        local = std::clamp(t - loop * d, 0.0, d);
    }
    if (loop < s.loop) {
        // Back across loops (a Goto): replay silently from the beginning.
        Rewind(s);
        // Rewind has set s.loop to 0 and the target loop is never negative, so this recursion goes
        // one level deep.
        RenderSequence(s, t, atEnd, true);
        return;
    }
    auto headAt = [&](int l, double within) {
        return s.loopType == LoopType::Yoyo && l % 2 == 1 ? d - within : within;
    };
    // Each loop passed is played to its end, so a long step skips no items: with length 1, t = 2.3
    // finishes loops 0 and 1 and then moves the head to 0.3 in loop 2.
    while (s.loop < loop && s.active) {
        MoveHead(s, headAt(s.loop, d), silent);
        if (!s.active) return;
        ++s.loop;
        BeginLoop(s);
    }
    if (s.active) MoveHead(s, headAt(loop, local), silent);
}

void Render(TweenCore& c, double t, bool atEnd, bool silent)
{
    if (c.isSequence) RenderSequence(c, t, atEnd, silent);
    else RenderTween(c, t, atEnd);
}

void EndCore(TweenCore& core)
{
    // Made inactive before OnKill runs, so a Kill from inside that callback returns at once.
    EndSilently(core);
    if (core.onKill) core.onKill();
}

void Start(TweenCore& core)
{
    // Set before the calls below, so a Goto from OnStart does not start the tween a second time.
    core.started = true;
    if (core.startup) core.startup();
    if (core.onStart) core.onStart();
}

} // namespace

// A core without links counts as alive. A weak handle can still resolve while its object is marked
// for destruction, so the marks on it and its ancestors are checked as well.
bool TweenCore::Alive() const
{
    if (nodeLinked) {
        auto* n = linkNode.Get();
        if (!n || Doomed(*n)) return false;
    }
    if (componentLinked) {
        auto* c = linkComponent.Get();
        if (!c || c->IsDestroyed() || Doomed(c->GetNode())) return false;
    }
    return true;
}

float TweenCore::Eased(float t) const { return curve ? curve(t) : Evaluate(ease, t, overshoot); }

int TweenCore::EffectiveLoops() const
{
    if (loops == 0) return 1;
    // Inside a sequence an endless child counts once, since its length decides where later items
    // go. At top level -1 stands for no end.
    if (loops < 0) return parent ? 1 : -1;
    return loops;
}

double TweenCore::LoopDuration() const
{
    if (!isSequence) return duration;
    double end = intervalEnd;
    for (auto& item : items) end = std::max(end, item.start + (item.tween ? item.tween->FullDuration() : 0.0));
    return end;
}

double TweenCore::LoopsDuration() const
{
    double d = LoopDuration();
    // Endless loops of no length also total 0, so such a tween completes at once instead of
    // running on.
    if (d <= 0) return 0;
    int l = EffectiveLoops();
    return l < 0 ? Forever : d * l;
}

TweenManager* TweenCore::Manager() const { return manager.lock().get(); }

void GotoTop(TweenCore& core, double position)
{
    if (!core.active) return;
    core.position = position;
    if (position < core.delay - TimeEpsilon) return;
    if (!core.started) {
        Start(core);
        if (!core.active) return;
    }
    double total = core.LoopsDuration();
    double t = std::max(0.0, position - core.delay);
    bool done = total != Forever && t >= total - TimeEpsilon;
    // Within the tolerance the time snaps to the exact total, so rounding cannot leave the last
    // value just short of its end.
    if (done) t = total;
    Render(core, t, done, false);
    if (!core.active) return;
    if (core.onUpdate) core.onUpdate();
    if (!core.active || !done) return;
    // Set before OnComplete, so a Kill(true) from that callback goes straight to ending the core
    // instead of completing it again. The check afterwards then keeps OnKill from running twice.
    core.completed = true;
    if (core.onComplete) core.onComplete();
    if (core.active) EndCore(core);
}

void KillCore(TweenCore& core, bool complete)
{
    if (!core.active) return;
    if (!core.Alive()) {
        EndSilently(core);
        return;
    }
    if (core.completing) return; // Kill(true) from a callback of its own completion
    if (complete && !core.completed) {
        core.completing = true;
        double total = core.LoopsDuration();
        double t = total;
        if (total == Forever) {
            double d = core.LoopDuration();
            double now = std::max(0.0, core.position - core.delay);
            // The end of the loop now playing: with loops of 2 and 3 seconds elapsed, floor(1.5) +
            // 1 = 2 loops, so 4. Forever is returned only for a positive loop length, so d is not
            // 0 here.
            t = (std::floor(now / d + TimeEpsilon) + 1) * d;
        }
        auto finish = [&] {
            // A tween completed during its delay still starts first, so startup and OnStart come
            // before the final value.
            if (!core.started) {
                Start(core);
                if (!core.active) return;
            }
            core.position = core.delay + t;
            Render(core, t, true, false);
            if (!core.active) return;
            if (core.onUpdate) core.onUpdate();
            if (!core.active) return;
            core.completed = true;
            if (core.onComplete) core.onComplete();
        };
        try {
            finish();
        } catch (...) {
            // A throwing callback must not leave this set, or later kills would stop at the
            // completing check above.
            core.completing = false;
            throw;
        }
        core.completing = false;
        // A callback may already have ended the core, and OnKill must not run again.
        if (!core.active) return;
    }
    EndCore(core);
}

// Ends the core and everything nested in it without a callback. EndCore goes through here too, so
// killing a sequence runs its own OnKill but not those of its children.
void EndSilently(TweenCore& core)
{
    core.active = false;
    for (auto& item : core.items)
        if (item.tween && item.tween->active) EndSilently(*item.tween);
}

bool CanChange(const TweenCore& sequence)
{
    if (!sequence.active) return false;
    if (sequence.started) {
        Log::Warning("[Tween] A sequence cannot change once it has started");
        return false;
    }
    return true;
}

namespace {
bool CanNest(TweenCore& sequence, const std::shared_ptr<TweenCore>& child)
{
    if (!CanChange(sequence) || !child || !child->active) return false;
    // Refuses to put a sequence into itself or into one nested in it. Such a ring would own itself
    // and send the length calculation round without end.
    for (const TweenCore* p = &sequence; p; p = p->parent)
        if (p == child.get()) return false;
    if (child->parent || child->started) {
        Log::Warning("[Tween] A tween that is in a sequence or has started cannot be put into a sequence");
        return false;
    }
    return true;
}

void Nest(TweenCore& sequence, double at, const std::shared_ptr<TweenCore>& child)
{
    child->parent = &sequence;
    // A paused tween would otherwise stay marked as paused, since Play is ignored once it has a
    // parent.
    child->playing = true;
    sequence.items.push_back({at, child, {}, sequence.nextOrder++});
    sequence.sorted = false;
    sequence.lastInsert = at;
    if (!sequence.target) sequence.target = child->target;
    // The links are taken together from one child. If that child has none, the flags stay false
    // and a later child can still supply them.
    if (!sequence.nodeLinked && !sequence.componentLinked) {
        sequence.nodeLinked = child->nodeLinked;
        sequence.linkNode = child->linkNode;
        sequence.componentLinked = child->componentLinked;
        sequence.linkComponent = child->linkComponent;
    }
}
} // namespace

void InsertInto(TweenCore& sequence, double at, const std::shared_ptr<TweenCore>& child)
{
    if (CanNest(sequence, child)) Nest(sequence, std::max(0.0, at), child);
}

void PrependInto(TweenCore& sequence, const std::shared_ptr<TweenCore>& child)
{
    if (!CanNest(sequence, child)) return;
    child->parent = &sequence; // so that its length counts infinite loops as one
    // Done before nesting, so the new child itself stays at 0: a child of length 0.5 moves an item
    // from 1 to 1.5.
    ShiftItems(sequence, child->FullDuration());
    child->parent = nullptr;
    Nest(sequence, 0, child);
}

void InsertCallbackInto(TweenCore& sequence, double at, std::function<void()> fn)
{
    if (!CanChange(sequence)) return;
    at = std::max(0.0, at);
    sequence.items.push_back({at, nullptr, std::move(fn), sequence.nextOrder++});
    sequence.sorted = false;
    sequence.lastInsert = at;
}

void ShiftItems(TweenCore& sequence, double by)
{
    // All starts move by the same amount, so their order holds and no new sort is needed.
    for (auto& item : sequence.items) item.start += by;
    sequence.intervalEnd += by;
}

std::shared_ptr<TweenCore> NewCore(float duration)
{
    auto core = std::make_shared<TweenCore>();
    core->duration = std::max(0.0f, duration);
    return core;
}

Tween Launch(std::shared_ptr<TweenCore> core)
{
    auto* scene = Scene::Current();
    if (!scene) {
        Log::Error("[Tween] There is no scene to run a tween in");
        // The empty handle has no core, so settings chained onto it do nothing.
        return {};
    }
    return TweenManager::Of(*scene).Adopt(std::move(core));
}

// Unlike SetLink, this sets the kill key as well as the lifetime link.
void LinkTo(TweenCore& core, Node& node)
{
    core.target = TargetKey(&node);
    core.linkNode = node.Weak();
    core.nodeLinked = true;
}

void LinkTo(TweenCore& core, Component& component)
{
    core.target = TargetKey(&component);
    core.linkComponent = component.Weak();
    core.componentLinked = true;
}

} // namespace Tamarind::Engine::Detail
