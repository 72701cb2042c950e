/*
 * Owns the tweens of one scene and drives them: new cores are adopted into a list, each step moves
 * the top-level ones forward through GotoTop, and ended ones are swept out at the end of that
 * step. A tween that has a parent is left to its sequence and dropped from the list. Stepping and
 * killing both walk a copy of the list, because callbacks may add tweens or end others meanwhile.
 */
#include "engine/tween/TweenManager.h"

#include "engine/Log.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace Tamarind::Engine {

using Detail::TweenCore;

TweenManager::TweenManager(Scene& scene) : scene(scene) {}

TweenManager::~TweenManager()
{
    // Handles may outlive the scene; they read as ended.
    for (auto& core : tweens) Detail::EndSilently(*core);
}

TweenManager& TweenManager::Of(Scene& scene)
{
    if (auto* manager = scene.FindSystem<TweenManager>()) return *manager;
    // Must be held by a shared_ptr, as Adopt takes weak_from_this for each core.
    auto manager = std::make_shared<TweenManager>(scene);
    scene.AddSystem(ScenePhase::Animate, manager);
    return *manager;
}

Tween TweenManager::Adopt(std::shared_ptr<TweenCore> core)
{
    core->manager = weak_from_this();
    core->createdFrame = scene.Time().frameCount;
    // The list shares ownership, so a tween runs on even if the caller drops its handle.
    tweens.push_back(core);
    return Tween(std::move(core));
}

Sequence TweenManager::AdoptSequence(std::shared_ptr<TweenCore> core)
{
    core->isSequence = true;
    Adopt(core);
    return Sequence(std::move(core));
}

void TweenManager::Tick(Scene& s, float deltaTime)
{
    const auto& time = s.Time();
    bool changed = false;
    // Tweens made during this step (by callbacks) wait for the next frame.
    auto snapshot = tweens;
    for (auto& core : snapshot) {
        // Checked at each turn, since a callback earlier in this step may have ended this tween or
        // put it into a sequence.
        if (!core->active || core->parent) continue;
        // Comes before the playing test, so a paused tween whose linked object is gone ends too.
        if (!core->Alive()) {
            Detail::EndSilently(*core);
            continue;
        }
        // A tween starts on the frame after the one it was made in.
        if (!core->playing || core->createdFrame == time.frameCount) continue;
        float delta = core->unscaled ? time.unscaledDeltaTime : deltaTime;
        try {
            Detail::GotoTop(*core, core->position + delta);
        } catch (const std::exception& e) {
            Log::Error("[Tween] A tween ended by an exception: {}", e.what());
            Detail::EndSilently(*core);
        }
        // A tween still waiting out its delay has changed nothing and needs no redraw.
        if (core->started) changed = true;
    }
    std::erase_if(tweens, [](const std::shared_ptr<TweenCore>& c) { return !c->active || c->parent; });
    if (changed) s.MarkDirty();
}

template <class Fn>
int TweenManager::KillWhere(Fn&& match, bool complete)
{
    // Counts the matching top-level tweens, including one whose completion throws. Ended cores
    // stay in the list until the next Tick removes them.
    int count = 0;
    auto snapshot = tweens;
    for (auto& core : snapshot) {
        if (!core->active || core->parent || !match(*core)) continue;
        ++count;
        try {
            Detail::KillCore(*core, complete);
        } catch (const std::exception& e) {
            Log::Error("[Tween] Completing a tween failed: {}", e.what());
            Detail::EndSilently(*core);
        }
    }
    if (count) scene.MarkDirty();
    return count;
}

int TweenManager::Kill(const void* target, bool complete)
{
    // Tweens without a target hold null, so a null search would match all of those.
    if (!target) return 0;
    return KillWhere([target](const TweenCore& c) { return c.target == target; }, complete);
}

int TweenManager::KillById(std::string_view id, bool complete)
{
    return KillWhere([id](const TweenCore& c) { return c.id == id; }, complete);
}

int TweenManager::KillAll(bool complete)
{
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

int TweenManager::PlayingCount() const
{
    // Counts tweens in their delay, but not paused ones; IsTweening counts paused ones as well.
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(), [](const std::shared_ptr<TweenCore>& c) {
        return c->active && !c->parent && c->playing;
    }));
}

bool TweenManager::IsTweening(const void* target) const
{
    return target && std::any_of(tweens.begin(), tweens.end(), [target](const std::shared_ptr<TweenCore>& c) {
               return c->active && !c->parent && c->target == target;
           });
}

} // namespace Tamarind::Engine
