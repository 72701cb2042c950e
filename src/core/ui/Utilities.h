#pragma once
// Utilities: the two cubic easings of UIAnimation and the canvas lookup.
//
// There is no canvas camera to look up: this engine draws every
// canvas in one canvas space without cameras; screen points become canvas
// points through ScreenMetrics (engine/Screen.h).

namespace Tamarind::Engine {
class Canvas;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::UI::Utilities {

// t cubed.
constexpr float EaseIn(float t) { return t * t * t; }
// 1 - (1 - t) cubed.
constexpr float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

// The first canvas on the node or, going up, on one of its parents; nullptr when none.
Engine::Canvas* GetCanvas(const Engine::Node& node);

} // namespace Tamarind::UI::Utilities
