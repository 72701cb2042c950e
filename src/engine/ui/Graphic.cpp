/*
 * Marks the current scene dirty for graphics and canvas groups; with no current scene that step is
 * skipped.
 */
#include "engine/ui/Graphic.h"

#include "engine/Node.h"
#include "engine/Scene.h"

namespace Tamarind::Engine {

void Graphic::MarkDirty()
{
    if (auto* scene = Scene::Current()) scene->MarkDirty();
}

void CanvasGroup::SetAlpha(float a)
{
    alpha = a;
    if (auto* scene = Scene::Current()) scene->MarkDirty();
}

} // namespace Tamarind::Engine
