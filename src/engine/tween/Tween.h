#pragma once
// The tween library: values of scene objects animated over frame time.
//
//     Tweens::Scale(*claimButton, 1.0f, 0.3f).SetEase(Ease::OutBack);
//     auto seq = Tweens::NewSequence();
//     seq.Append(Tweens::Scale(node, 1.1f, 0.4f)).Append(Tweens::Scale(node, 1, 0.2f))
//        .AppendCallback([] { ... });
//
// A tween starts on the frame after it is made (its delay counts from then),
// goes on while its object is deactivated and ends, without callbacks, when
// its object is destroyed. Tweens of a sequence are owned by it. A tween is a
// handle: copies refer to the same running tween; an ended one reads as not
// active and ignores every call.
//
// Time is the scene's frame time (scaled; SetUnscaledTime for real time).
// Start values are read when a tween starts (after its delay, or when its
// sequence reaches it), so an appended tween goes on from where the one
// before it ended. A tween of a node has the node as its target and its
// object; a tween of a component (a Graphic, a CanvasGroup, an Image) has the
// component as both. A sequence takes the target and object of the first
// tween put into it that has them, unless it was given its own, so killing a
// node's tweens also ends a sequence begun with one of them, and destroying
// that node ends the sequence silently; a tween of another destroyed object
// inside it just stops. Controls of a tween inside a sequence (Kill, Pause,
// Play, Goto) are ignored: the sequence is controlled as a whole.
//
// Kill(target, true) and Complete() jump to the end: the values take their
// end, the callbacks of a sequence not yet reached run, then OnComplete and
// OnKill. A tween with infinite loops completes to the end of its current
// loop. Infinite loops inside a sequence count as one loop. Incremental loops
// of a sequence run as Restart.

#include "engine/Math.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tamarind::Engine {

class Node;
class Component;
class Graphic;
class CanvasGroup;
class Image;
class Scene;

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce
};
// The library's default easing: quick at first and settling softly, which
// suits both a value that moves and a pop-in that overshoots in two steps.
constexpr Ease DefaultEase = Ease::OutQuad;
// How far InBack/OutBack/InOutBack go past their ends (10% for OutBack).
constexpr float DefaultOvershoot = 1.70158f;
// Eased progress for t in 0..1; exactly 0 at t <= 0 and 1 at t >= 1. The
// overshoot applies to the Back easings only.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

// The key that kill-by-target compares: the address of the whole object, so
// a Label passed as a Graphic and as a Label is the same target.
template <class T>
const void* TargetKey(const T* object)
{
    if constexpr (std::is_polymorphic_v<T>) return object ? dynamic_cast<const void*>(object) : nullptr;
    else return static_cast<const void*>(object);
}

enum class LoopType { Restart, Yoyo, Incremental };

namespace Detail {
struct TweenCore;
}

class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease, float overshoot = DefaultOvershoot);
    Tween& SetEase(std::function<float(float)> curve); // a curve over 0..1
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart); // -1 for ever
    Tween& SetUnscaledTime(bool on = true);
    // Kill-by-target key; tweens of a node get the node as target by default.
    Tween& SetTarget(const void* target);
    template <class T>
    Tween& SetTarget(const T* target)
    {
        return SetTarget(TargetKey(target));
    }
    // Ties the tween to an object: it ends, without callbacks, when the
    // object is destroyed (a component also when it is removed).
    Tween& SetLink(Node& node);
    Tween& SetLink(Component& component);
    Tween& SetId(std::string id);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // Ends the tween; with complete, its values jump to the end and
    // OnComplete runs first.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    // Jumps to a time (seconds from the start, delay excluded).
    void Goto(float seconds);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const; // ran (or was killed) to its end; stays true once ended
    const void* Target() const;
    const std::string& Id() const;
    float Duration() const; // one loop, without delay
    float Elapsed() const;
    // A wait for a routine: co_await tween.WaitForCompletion();
    WaitCondition WaitForCompletion() const;

protected:
    friend class Sequence;
    friend class TweenManager;
    explicit Tween(std::shared_ptr<Detail::TweenCore> core) : core(std::move(core)) {}
    std::shared_ptr<Detail::TweenCore> core;
};

class Sequence : public Tween {
public:
    Sequence() = default;
    Sequence& Append(Tween t);
    Sequence& Join(Tween t);   // starts with the last appended
    Sequence& Insert(float at, Tween t);
    Sequence& Prepend(Tween t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

private:
    friend class TweenManager;
    explicit Sequence(std::shared_ptr<Detail::TweenCore> c) : Tween(std::move(c)) {}
};

// Steps every tween of a scene; added to the scene as an Animate system
// (engine/tween/TweenManager.h).
class TweenManager;

namespace Tweens {

// Generic value tweens; the target only serves kill-by-target.
Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration);
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
// Nothing moves; only its callbacks and length matter.
Tween Delay(float duration);

// Rect transform values (canvas units).
Tween Move(Node& node, Vec2 canvasPosition, float duration);      // world (canvas) position
Tween AnchorPos(Node& node, Vec2 anchored, float duration);
Tween AnchorPosX(Node& node, float x, float duration);
Tween AnchorPosY(Node& node, float y, float duration);
Tween Scale(Node& node, float scale, float duration);
Tween Scale(Node& node, Vec3 scale, float duration);
Tween ScaleX(Node& node, float x, float duration);
Tween ScaleY(Node& node, float y, float duration);
// From the current angle to degreesZ as numbers (no wrap: 0 to 720 turns twice).
Tween Rotate(Node& node, float degreesZ, float duration);
Tween Size(Node& node, Vec2 sizeDelta, float duration);
// Catmull-Rom through the points (canvas positions), starting where it is,
// at an even speed along the curve.
Tween Path(Node& node, std::vector<Vec2> canvasPoints, float duration);

// Colour and alpha. Fading a graphic moves its alpha only: a change of its
// red, green or blue by someone else during the fade stays.
Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Colour(Graphic& graphic, Color color, float duration);
Tween FillAmount(Image& image, float amount, float duration);

// Punch: out to the punch and back, vibrating; shake: random jitter that
// dies down, from the seeded generator. Both end where they began and ease
// linearly unless told otherwise.
Tween PunchScale(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, float degrees, float duration, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(Node& node, float duration, float strength = 50, int vibrato = 10, float randomness = 90);
Tween ShakeScale(Node& node, float duration, float strength = 0.2f, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(Node& node, float duration, float strength = 20, int vibrato = 10, float randomness = 90);

Sequence NewSequence();

// Ends every tween with this target (a Node* for node tweens); returns how many.
int Kill(const void* target, bool complete = false);
template <class T>
int Kill(const T* target, bool complete = false)
{
    return Kill(TargetKey(target), complete);
}
int KillById(std::string_view id, bool complete = false);
int KillAll(bool complete = false);
// Running tweens (not ended, not paused), sequences counting as one.
int PlayingCount();
bool IsTweening(const void* target);
template <class T>
bool IsTweening(const T* target)
{
    return IsTweening(TargetKey(target));
}
// Seeds the generator of the shakes, so a seed repeats a run.
void SetRandomSeed(std::uint32_t seed);

} // namespace Tweens
} // namespace Tamarind::Engine
