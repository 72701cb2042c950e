#pragma once
// Which graphic a point on the canvas lands on.
//
// The topmost hit wins, in draw order: tree order, with subtrees under a
// Canvas with override sorting drawn by their sorting order (the rest of the
// tree is order 0), so whatever draws last is hit first. Inactive nodes,
// disabled graphics, graphics that are no raycast target, subtrees of a
// CanvasGroup that blocks no raycasts or is fully transparent, and points
// outside a RectMask ancestor are passed over.

#include "engine/Math.h"

namespace Tamarind::Engine {

class Graphic;
class Node;

namespace Raycaster {

// The topmost graphic under the canvas point, or nullptr.
Graphic* Raycast(Node& root, Vec2 canvasPoint);

// Whether the canvas point lies inside the node's rectangle (rotation and
// scale taken into account; a node scaled to nothing contains nothing).
bool Contains(const Node& node, Vec2 canvasPoint);

// The node's centre in canvas units.
Vec2 Centre(const Node& node);

} // namespace Raycaster
} // namespace Tamarind::Engine
