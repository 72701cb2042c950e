#pragma once
// The state behind a Tween handle, and how it is stepped. Private to the
// tween library (engine/tween/*.cpp).
//
// A tween's position counts from its creation: first its delay, then its
// loops. A plain tween renders any time without memory (start value + change
// x eased progress). A sequence keeps a play head per loop and moves it
// forward (items in order of start, callbacks whose time is reached) or
// backward (a Yoyo loop: items in reverse order), so its callbacks fire once
// per loop and an item that follows another starts from the other's end.

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Tamarind::Engine {

class TweenManager;

namespace Detail {

// Times within this of each other count as equal (frame deltas add up in floats).
constexpr double TimeEpsilon = 1e-5;
constexpr double Forever = std::numeric_limits<double>::infinity();

struct SequenceItem {
    double start = 0;
    std::shared_ptr<TweenCore> tween; // empty for a callback
    std::function<void()> callback;
    std::uint64_t order = 0;          // insertion order, keeps equal starts stable
    bool done = false;                // tween: reached its end in this loop
    bool fired = false;               // callback: ran in this loop
};

struct TweenCore {
    std::weak_ptr<TweenManager> manager;
    bool isSequence = false;

    // Settings.
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = DefaultEase;
    float overshoot = DefaultOvershoot;
    std::function<float(float)> curve;
    bool unscaled = false;
    const void* target = nullptr;
    std::string id;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // The object whose destruction ends the tween.
    Ref<Node> linkNode;
    Ref<Component> linkComponent;
    bool nodeLinked = false;
    bool componentLinked = false;

    // A plain tween: startup reads the start value; apply writes the value
    // for a progress (eased, maybe past 0..1) plus whole loops (Incremental).
    std::function<void()> startup;
    std::function<void(int loops, float eased)> apply;

    // State.
    bool active = true;
    bool playing = true;
    bool started = false;
    bool completed = false;
    bool completing = false;          // inside Kill(true)
    TweenCore* parent = nullptr;      // the sequence that owns it
    std::int64_t createdFrame = 0;
    double position = 0;              // top level: seconds since creation, delay included

    // A sequence.
    std::vector<SequenceItem> items;
    std::uint64_t nextOrder = 0;
    bool sorted = true;
    double lastInsert = 0;
    double intervalEnd = 0;
    int loop = 0;                     // current loop
    double head = 0;                  // play head within the loop, 0..Duration

    bool Alive() const;
    float Eased(float t) const;
    int EffectiveLoops() const;       // inside a sequence, infinite loops count as one
    double LoopDuration() const;      // one loop; a sequence's length
    double LoopsDuration() const;     // all loops, delay excluded (Forever for -1)
    double FullDuration() const { return delay + LoopsDuration(); }
    TweenManager* Manager() const;
};

// Top level: moves to a position (delay included) and runs the callbacks; a
// tween that reaches its end completes and ends.
void GotoTop(TweenCore& core, double position);
// Ends the tween: with complete, jumps to the end and runs OnComplete; then OnKill.
void KillCore(TweenCore& core, bool complete);
// Ends the tween and everything in it without any callback.
void EndSilently(TweenCore& core);
// Puts a tween into a sequence at a time.
void InsertInto(TweenCore& sequence, double at, const std::shared_ptr<TweenCore>& child);
void InsertCallbackInto(TweenCore& sequence, double at, std::function<void()> fn);
void PrependInto(TweenCore& sequence, const std::shared_ptr<TweenCore>& child);
void ShiftItems(TweenCore& sequence, double by);
bool CanChange(const TweenCore& sequence); // a sequence is fixed once it has started

// Factories: a new core, and the current scene's manager taking it (an empty
// handle, with an error in the console, when there is no scene).
std::shared_ptr<TweenCore> NewCore(float duration);
Tween Launch(std::shared_ptr<TweenCore> core);
// Ties a tween to a node: target, link, and the node's life for its setter.
void LinkTo(TweenCore& core, Node& node);
void LinkTo(TweenCore& core, Component& component);

} // namespace Detail
} // namespace Tamarind::Engine
