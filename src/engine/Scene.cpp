/*
 * Drives a node tree through frames and keeps a global pointer to the current scene, which nests:
 * a new scene saves the previous one and its destructor puts it back. Step advances the shared
 * frame time first, then walks one snapshot of weak component references for the start, update and
 * late update passes, testing each again before use because callbacks may destroy or deactivate
 * others. Node removal and component compaction are queued during the frame and carried out at its
 * end.
 */
#include "engine/Scene.h"

#include "engine/Log.h"
#include "engine/MainThread.h"

#include <algorithm>

namespace Tamarind::Engine {

namespace {
Scene* currentScene = nullptr;

// Lists parents before their children and leaves out the whole subtree of an inactive node.
void Collect(Node& node, std::vector<Ref<Component>>& out)
{
    if (!node.ActiveInHierarchy()) return;
    for (auto& c : node.Components())
        if (c->IsActive()) out.push_back(c->Weak());
    for (std::size_t i = 0; i < node.Children().size(); ++i) Collect(*node.Children()[i], out);
}

template <class Fn>
void Guarded(const char* what, Component& c, Fn&& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("{} of {} on \"{}\" failed: {}", what, c.TypeName(), c.GetNode().Name(), e.what());
    }
}
} // namespace

Scene::Scene(Clock& clock) : clock(clock), routines(time, clock)
{
    previousCurrent = currentScene;
    currentScene = this;
    root = std::make_unique<Node>(*this, "Root");
    root->activeInHierarchy = true;
    root->rect.SetPivot({0, 0});
    root->rect.SetRootRect({0, 0, canvasSize.x, canvasSize.y});
}

Scene::~Scene()
{
    // Routines end while the tree still exists, since their frames may refer to components that
    // the next line destroys.
    routines.StopAll();
    root.reset();
    if (currentScene == this) currentScene = previousCurrent;
}

Scene* Scene::Current() { return currentScene; }

void Scene::SetCanvasSize(Vec2 size)
{
    canvasSize = size;
    root->rect.SetRootRect({0, 0, size.x, size.y});
    MarkDirty();
}

void Scene::AddSystem(ScenePhase phase, std::shared_ptr<SceneSystem> system)
{
    systems.push_back({phase, std::move(system)});
}

void Scene::RunSystems(ScenePhase phase, float dt)
{
    // Indexing and the copied pointer keep the loop valid when Tick adds a system and the vector
    // reallocates.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        if (systems[i].phase != phase) continue;
        auto keep = systems[i].system;
        try {
            keep->Tick(*this, dt);
        } catch (const std::exception& e) {
            Log::Error("Scene system failed: {}", e.what());
        }
    }
}

void Scene::Step(float unscaledDeltaTime)
{
    time.unscaledDeltaTime = unscaledDeltaTime;
    // With a time scale of 0.5, a step of 0.02 gives a deltaTime of 0.01.
    time.deltaTime = unscaledDeltaTime * time.timeScale;
    time.unscaledTime += unscaledDeltaTime;
    time.time += time.deltaTime;
    ++time.frameCount;
    float dt = time.deltaTime;

    MainThread::RunPending();
    RunSystems(ScenePhase::Input, dt);

    std::vector<Ref<Component>> active;
    Collect(*root, active);
    for (auto& ref : active) {
        auto* c = ref.Get();
        if (!c || !c->IsActive() || c->started) continue;
        // Set before the call, so an OnStarted that throws is not run again and the component
        // still gets its updates.
        c->started = true;
        Guarded("OnStarted", *c, [&] { c->OnStarted(); });
    }
    for (auto& ref : active)
        if (auto* c = ref.Get(); c && c->IsActive() && c->started) Guarded("OnUpdate", *c, [&] { c->OnUpdate(dt); });

    routines.Step();
    RunSystems(ScenePhase::Animate, dt);
    for (auto& ref : active)
        if (auto* c = ref.Get(); c && c->IsActive() && c->started)
            Guarded("OnLateUpdate", *c, [&] { c->OnLateUpdate(dt); });
    RunSystems(ScenePhase::Layout, dt);
    FlushDestroyed();
}

void Scene::SetPaused(bool p)
{
    paused = p;
    std::vector<Ref<Component>> active;
    Collect(*root, active);
    for (auto& ref : active)
        if (auto* c = ref.Get()) Guarded("OnPauseChanged", *c, [&] { c->OnPauseChanged(p); });
}

void Scene::ScheduleDestroy(Node& node) { pendingDestroy.push_back(node.Weak()); }

namespace {
void CallDestroyed(Node& node)
{
    for (std::size_t i = 0; i < node.Children().size(); ++i) CallDestroyed(*node.Children()[i]);
    for (auto& c : node.Components()) node.RemoveComponent(*c);
}
} // namespace

void Scene::FlushDestroyed()
{
    // Destroy callbacks may schedule further nodes; these form the next batch of the same flush.
    while (!pendingDestroy.empty()) {
        auto batch = std::move(pendingDestroy);
        pendingDestroy.clear();
        for (auto& ref : batch) {
            Node* node = ref.Get();
            // A node queued twice is already gone the second time, and the root, having no parent,
            // is never removed.
            if (!node || !node->parent) continue;
            CallDestroyed(*node);
            auto& siblings = node->parent->children;
            auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == node; });
            if (it != siblings.end()) {
                // Held until after the erase, so the node's destructor runs when the sibling list
                // is consistent again.
                auto owned = std::move(*it);
                siblings.erase(it);
            }
        }
        MarkDirty();
    }
    auto compaction = std::move(pendingCompaction);
    pendingCompaction.clear();
    for (auto& ref : compaction)
        if (auto* node = ref.Get()) node->CompactComponents();
}

} // namespace Tamarind::Engine
