/*
 * Finds a node's canvas by handing the upward search to the engine.
 */
#include "core/ui/Utilities.h"

#include "engine/Node.h"
#include "engine/ui/Graphic.h"

namespace Tamarind::UI::Utilities {

Engine::Canvas* GetCanvas(const Engine::Node& node) { return node.GetComponentInParent<Engine::Canvas>(); }

} // namespace Tamarind::UI::Utilities
