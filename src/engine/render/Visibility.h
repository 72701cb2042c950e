#pragma once
// What a node looks like on screen, without drawing: where its rectangle is
// drawn in window pixels and how opaque its canvas groups leave it. The
// driver's "look" and the tree walk share these, so they agree on what is
// visible; none of it needs SDL.

#include "engine/Screen.h"
#include "engine/render/DrawList.h"

namespace Tamarind::Engine {

class Node;

namespace Visibility {

// The node's alpha from its canvas groups and those above it (a group that
// ignores its parents stops the climb). Inactive nodes count as 0.
float AccumulatedAlpha(const Node& node);
bool IsFullyTransparent(const Node& node);
// A scale of zero on either axis, on the node or above it.
bool IsScaledToNothing(const Node& node);
// Axis-aligned bounds of the node's rectangle as drawn, in window pixels
// (origin top left).
PixelRect DrawnRect(const Node& node, const ScreenMetrics& metrics);
// The clip of the masks above the node (not its own), in pixels; empty
// when nothing clips it.
std::optional<PixelRect> MaskClip(const Node& node, const ScreenMetrics& metrics);

} // namespace Visibility
} // namespace Tamarind::Engine
