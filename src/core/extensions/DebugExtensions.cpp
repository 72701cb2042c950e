/*
 * Writes a tag and the current scene's clock to the log.
 */
#include "core/extensions/DebugExtensions.h"

#include "engine/Log.h"
#include "engine/Scene.h"

namespace Tamarind::Extensions {

void DebugExtensions::TrackExecutionTime(std::string_view tagName)
{
    auto* scene = Engine::Scene::Current();
    // Without a scene the mark shows 0.
    double seconds = scene ? scene->Time().time : 0.0;
    Engine::Log::Info(fmt::format("{} - {}", tagName, seconds));
}

} // namespace Tamarind::Extensions
