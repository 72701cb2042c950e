/*
 * Gives each routine its own node and component, and wraps it in a second routine that logs a
 * std::exception and then destroys that node.
 */
#include "core/component/RoutineStarter.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace Tamarind {

using namespace Engine;

RoutineHandle RoutineStarter::Start(Routine routine)
{
    auto* scene = Scene::Current();
    if (!scene) {
        Log::Error("RoutineStarter: there is no scene to run a routine in");
        return {};
    }
    Node& host = scene->Root().AddChild("routine");
    auto& starter = host.AddComponent<RoutineStarter>();
    return starter.StartRoutine(Run(std::move(routine), host.Weak()));
}

// The host is held weakly, because the node may already be gone when the routine ends.
Routine RoutineStarter::Run(Routine routine, Ref<Node> host)
{
    try {
        co_await std::move(routine);
    } catch (const std::exception& e) {
        Log::Error("Routine ended by an exception: {}", e.what());
    }
    if (auto* node = host.Get()) node->Destroy();
}

} // namespace Tamarind
