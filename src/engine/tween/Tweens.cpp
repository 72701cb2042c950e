// The Tweens:: factories of values, nodes, colours, and the scene-wide controls.
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"

namespace Tamarind::Engine {

using Detail::TweenCore;

namespace {

// The exact ends matter because callers may compare the value reached with the one they asked for.
template <class T>
T LerpExact(const T& from, const T& to, float t)
{
    if (t == 0) return from;
    if (t == 1) return to; // the end value exactly, not from + (to - from)
    return Lerp(from, to, t);
}

// From the value read at the start to `to`; Incremental loops add the change again.
template <class T>
void ValueBehaviour(TweenCore& core, std::function<T()> get, std::function<void(T)> set, T to)
{
    // Shared by both closures: startup stores the value that apply later blends from, so startup
    // has to run first.
    auto from = std::make_shared<T>();
    core.startup = [from, get = std::move(get)] { *from = get(); };
    // Whole loops and progress add up to one factor. From 10 to 30 with loops = 2 and eased = 0.5
    // the factor is 2.5, giving 10 + 20 x 2.5 = 60.
    core.apply = [from, set = std::move(set), to](int loops, float eased) {
        set(LerpExact(*from, to, static_cast<float>(loops) + eased));
    };
}

// Nothing is linked here, so whatever get and set refer to must stay valid for as long as the
// tween runs.
template <class T>
Tween ValueTween(std::function<T()> get, std::function<void(T)> set, T to, float duration)
{
    auto core = Detail::NewCore(duration);
    ValueBehaviour<T>(*core, std::move(get), std::move(set), to);
    return Detail::Launch(std::move(core));
}

// A value of a node, read and written only while the node lives.
template <class T>
Tween NodeTween(Node& node, T to, float duration, T (*get)(Node&), void (*set)(Node&, T))
{
    // The closures hold a weak reference and look the node up at each call, because the node may
    // be destroyed between two steps. The T{} read from a lost node is never written, as the
    // setter makes the same check.
    auto core = Detail::NewCore(duration);
    Ref<Node> ref = node.Weak();
    ValueBehaviour<T>(
        *core,
        [ref, get] {
            auto* n = ref.Get();
            return n ? get(*n) : T{};
        },
        [ref, set](T v) {
            if (auto* n = ref.Get()) set(*n, v);
        },
        to);
    Detail::LinkTo(*core, node);
    return Detail::Launch(std::move(core));
}

// The same as NodeTween for a component: the link is to the component, so removing it ends the
// tween even when its node lives on. The getter and setter are plain function pointers, so callers
// name T explicitly; it cannot be deduced from a lambda.
template <class C, class T>
Tween ComponentTween(C& component, T to, float duration, T (*get)(C&), void (*set)(C&, T))
{
    auto core = Detail::NewCore(duration);
    Ref<C> ref = component.template Weak<C>();
    ValueBehaviour<T>(
        *core,
        [ref, get] {
            auto* c = ref.Get();
            return c ? get(*c) : T{};
        },
        [ref, set](T v) {
            if (auto* c = ref.Get()) set(*c, v);
        },
        to);
    Detail::LinkTo(*core, component);
    return Detail::Launch(std::move(core));
}

// Installs the manager when the scene has none, even for a mere question such as PlayingCount.
// Null means there is no current scene, and callers must check for it.
TweenManager* CurrentManager()
{
    auto* scene = Scene::Current();
    return scene ? &TweenManager::Of(*scene) : nullptr;
}

} // namespace

namespace Tweens {

Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration)
{
    return ValueTween<float>(std::move(get), std::move(set), to, duration);
}
Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration)
{
    return ValueTween<Vec2>(std::move(get), std::move(set), to, duration);
}
Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration)
{
    return ValueTween<Vec3>(std::move(get), std::move(set), to, duration);
}
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration)
{
    return ValueTween<Color>(std::move(get), std::move(set), to, duration);
}

// Has neither startup nor apply: it only takes up time, to carry callbacks or to fill a place in a
// sequence.
Tween Delay(float duration) { return Detail::Launch(Detail::NewCore(duration)); }

Tween Move(Node& node, Vec2 canvasPosition, float duration)
{
    return NodeTween<Vec2>(
        node, canvasPosition, duration, [](Node& n) { return n.Rect().Position(); },
        [](Node& n, Vec2 v) { n.Rect().SetPosition(v); });
}

Tween AnchorPos(Node& node, Vec2 anchored, float duration)
{
    return NodeTween<Vec2>(
        node, anchored, duration, [](Node& n) { return n.Rect().AnchoredPosition(); },
        [](Node& n, Vec2 v) { n.Rect().SetAnchoredPosition(v); });
}

// Only x is tweened; y is read afresh at each write, so an AnchorPosY tween can run on the same
// node at the same time. A tween of the whole position would overwrite it.
Tween AnchorPosX(Node& node, float x, float duration)
{
    return NodeTween<float>(
        node, x, duration, [](Node& n) { return n.Rect().AnchoredPosition().x; },
        [](Node& n, float v) { n.Rect().SetAnchoredPosition({v, n.Rect().AnchoredPosition().y}); });
}

Tween AnchorPosY(Node& node, float y, float duration)
{
    return NodeTween<float>(
        node, y, duration, [](Node& n) { return n.Rect().AnchoredPosition().y; },
        [](Node& n, float v) { n.Rect().SetAnchoredPosition({n.Rect().AnchoredPosition().x, v}); });
}

// Sets z to the same factor as x and y.
Tween Scale(Node& node, float scale, float duration) { return Scale(node, Vec3::All(scale), duration); }

Tween Scale(Node& node, Vec3 scale, float duration)
{
    return NodeTween<Vec3>(
        node, scale, duration, [](Node& n) { return n.Rect().LocalScale(); },
        [](Node& n, Vec3 v) { n.Rect().SetLocalScale(v); });
}

// The other two axes are read back at each step rather than remembered, so ScaleX and ScaleY can
// run side by side.
Tween ScaleX(Node& node, float x, float duration)
{
    return NodeTween<float>(
        node, x, duration, [](Node& n) { return n.Rect().LocalScale().x; },
        [](Node& n, float v) {
            auto s = n.Rect().LocalScale();
            n.Rect().SetLocalScale(Vec3{v, s.y, s.z});
        });
}

Tween ScaleY(Node& node, float y, float duration)
{
    return NodeTween<float>(
        node, y, duration, [](Node& n) { return n.Rect().LocalScale().y; },
        [](Node& n, float v) {
            auto s = n.Rect().LocalScale();
            n.Rect().SetLocalScale(Vec3{s.x, v, s.z});
        });
}

// Degrees are blended as plain numbers, without looking for the shorter way round: from 350 to 10
// the node turns back by 340 degrees, not forward by 20. Pass 370 to go forward.
Tween Rotate(Node& node, float degreesZ, float duration)
{
    return NodeTween<float>(
        node, degreesZ, duration, [](Node& n) { return n.Rect().LocalRotationZ(); },
        [](Node& n, float v) { n.Rect().SetLocalRotationZ(v); });
}

Tween Size(Node& node, Vec2 sizeDelta, float duration)
{
    return NodeTween<Vec2>(
        node, sizeDelta, duration, [](Node& n) { return n.Rect().SizeDelta(); },
        [](Node& n, Vec2 v) { n.Rect().SetSizeDelta(v); });
}

Tween Fade(CanvasGroup& group, float alpha, float duration)
{
    return ComponentTween<CanvasGroup, float>(
        group, alpha, duration, [](CanvasGroup& g) { return g.Alpha(); },
        [](CanvasGroup& g, float v) { g.SetAlpha(v); });
}

Tween Fade(Graphic& graphic, float alpha, float duration)
{
    return ComponentTween<Graphic, float>(
        graphic, alpha, duration, [](Graphic& g) { return g.GetColor().a; },
        [](Graphic& g, float v) { g.SetAlpha(v); });
}

// Writes alpha along with the colour. If a Fade runs on the same graphic, the one stepped later in
// the frame decides the alpha.
Tween Colour(Graphic& graphic, Color color, float duration)
{
    return ComponentTween<Graphic, Color>(
        graphic, color, duration, [](Graphic& g) { return g.GetColor(); }, [](Graphic& g, Color v) { g.SetColor(v); });
}

// The core starts with a duration of 0, as a sequence takes its length from its items. It is
// registered at once but not stepped in the frame it is made in, which leaves the caller the rest
// of that frame to fill it before it starts and becomes fixed.
Sequence NewSequence()
{
    auto* manager = CurrentManager();
    if (!manager) {
        Log::Error("[Tween] There is no scene to run a sequence in");
        return {};
    }
    return manager->AdoptSequence(Detail::NewCore(0));
}

// Reaches only tweens of the current scene, and returns how many matched. A tween inside a
// sequence is not matched by its own target; the sequence has to be killed instead.
int Kill(const void* target, bool complete)
{
    auto* m = CurrentManager();
    return m ? m->Kill(target, complete) : 0;
}

int KillById(std::string_view id, bool complete)
{
    auto* m = CurrentManager();
    return m ? m->KillById(id, complete) : 0;
}

int KillAll(bool complete)
{
    auto* m = CurrentManager();
    return m ? m->KillAll(complete) : 0;
}

int PlayingCount()
{
    auto* m = CurrentManager();
    return m ? m->PlayingCount() : 0;
}

bool IsTweening(const void* target)
{
    auto* m = CurrentManager();
    return m && m->IsTweening(target);
}

// Without a current scene the seed is dropped, not kept for the next one. Shakes draw their
// numbers at startup, so one that has already started is not affected.
void SetRandomSeed(std::uint32_t seed)
{
    if (auto* m = CurrentManager()) m->SetRandomSeed(seed);
}

} // namespace Tweens
} // namespace Tamarind::Engine
