/*
 * Runs a LayoutPass either at once on a given subtree or from the scene root on each Tick, marking
 * the scene dirty only if something changed.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include "engine/ui/layout/LayoutPass.h"

namespace Tamarind::Engine {

void LayoutRebuilder::ForceRebuildImmediate(Node& node)
{
    LayoutPass pass;
    pass.Run(node);
    if (pass.Changed()) node.GetScene().MarkDirty();
}

LayoutSystem& LayoutSystem::Install(Scene& scene)
{
    auto system = std::make_shared<LayoutSystem>();
    scene.AddSystem(ScenePhase::Layout, system);
    return *system;
}

void LayoutSystem::Tick(Scene& scene, float)
{
    pass.Run(scene.Root());
    if (pass.Changed()) scene.MarkDirty();
}

} // namespace Tamarind::Engine
