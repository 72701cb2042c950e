#pragma once
// SortingScope: keeps the sorted canvases below its node among themselves.
// Their layers sort by order as usual, but together they draw at the
// scope's own place in the tree, not above the whole scene: a board can
// order its pieces without drawing over the popups that open on top of it.

#include "engine/Component.h"

namespace Tamarind::Engine {

class SortingScope : public Component {};

} // namespace Tamarind::Engine
