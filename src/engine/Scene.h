#pragma once
// Scene: the node tree, the frame loop's order and the services every
// component shares (frame time, the clock, routines).
//
// One frame, Step(dt):
//   1. the main-thread queue (task continuations, results of workers)
//   2. systems of phase Input (pointer and key events)
//   3. OnStarted of components that have not started, then OnUpdate
//   4. routines whose waits hold, in start order
//   5. systems of phase Animate (tweens), then OnLateUpdate
//   6. systems of phase Layout (layout groups, fitters)
//   7. deferred destruction
// Drawing is separate (the renderer walks the tree after Step), so a
// headless run does everything but draw.

#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Screen.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamarind::Engine {

enum class ScenePhase { Input, Animate, Layout };

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void Tick(Scene& scene, float deltaTime) = 0;
};

class Scene {
public:
    explicit Scene(Clock& clock);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene of the running game (the last one constructed and alive).
    static Scene* Current();

    Node& Root() { return *root; }
    Clock& GetClock() const { return clock; }
    const FrameTime& Time() const { return time; }
    void SetTimeScale(float scale) { time.timeScale = scale; }
    RoutineScheduler& Routines() { return routines; }

    // The canvas: reference size and the size the root currently has.
    Vec2 CanvasSize() const { return canvasSize; }
    void SetCanvasSize(Vec2 size);
    // The window's pixels and their mapping to the canvas; sets the canvas size.
    const ScreenMetrics& Metrics() const { return metrics; }
    void SetMetrics(const ScreenMetrics& m)
    {
        metrics = m;
        SetCanvasSize(m.canvas);
    }

    void AddSystem(ScenePhase phase, std::shared_ptr<SceneSystem> system);
    template <class T>
    T* FindSystem() const
    {
        for (auto& s : systems)
            if (auto* t = dynamic_cast<T*>(s.system.get())) return t;
        return nullptr;
    }

    // Advances frame time by dt (scaled by the time scale) and runs a frame.
    void Step(float unscaledDeltaTime);
    // Pause callback: app to the background (true) or back (false).
    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }

    // First active component of type T in the tree, depth first.
    template <class T>
    T* FindActive() const
    {
        return root->GetComponentInChildren<T>(false);
    }
    Node* FindNode(std::string_view path) const { return root->Find(path); }

    // Signals to listeners that something changed that needs a redraw.
    void MarkDirty() { dirty = true; }
    bool ConsumeDirty()
    {
        bool d = dirty;
        dirty = false;
        return d;
    }
    bool IsDirty() const { return dirty; }

private:
    friend class Node;
    void ScheduleDestroy(Node& node);
    void ScheduleCompaction(Node& node) { pendingCompaction.push_back(node.Weak()); }
    void FlushDestroyed();
    void RunSystems(ScenePhase phase, float dt);

    Clock& clock;
    FrameTime time;
    RoutineScheduler routines;
    std::unique_ptr<Node> root;
    Vec2 canvasSize{1125, 2436};
    ScreenMetrics metrics;
    struct SystemEntry {
        ScenePhase phase;
        std::shared_ptr<SceneSystem> system;
    };
    std::vector<SystemEntry> systems;
    std::vector<Ref<Node>> pendingDestroy;
    std::vector<Ref<Node>> pendingCompaction;
    bool paused = false;
    bool dirty = true;
    Scene* previousCurrent = nullptr;
};

} // namespace Tamarind::Engine
