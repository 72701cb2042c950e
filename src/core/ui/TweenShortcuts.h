#pragma once
// TweenShortcuts: one call to start a tween of one UI value.
//
//     TweenShortcuts::FadeTo(canvasGroup, 0, 0.3f).SetDelay(0.2f);
//     Tweens::Kill(&canvasGroup); // stops it: the target is the object tweened
//
// Each shortcut reads the current value when the tween starts, writes every
// step, makes the tweened object (the component, or the node for transform
// values) the tween's target and object, starts at once and returns the
// tween, setting no ease or delay of its own: the library's defaults apply.
// Fades move only the alpha, so a colour changed meanwhile stays.
//
// The layout shortcuts take the layout pass of the row they sit in (its
// horizontal or vertical pass and an immediate rebuild under the group),
// run inside every step so the row reflows smoothly while one item grows or
// slides.

#include "engine/Math.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Tamarind::Engine {
class CanvasGroup;
class Graphic;
class Image;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::TweenShortcuts {

// The layout group's pass and immediate rebuild, run after each step.
using LayoutPass = std::function<void()>;

// Canvas-group alpha; the alpha of a label, image or raw image (any graphic).
Engine::Tween FadeTo(Engine::CanvasGroup& group, float alpha, float duration);
Engine::Tween FadeTo(Engine::Graphic& graphic, float alpha, float duration);
// The whole colour of a label, image or raw image.
Engine::Tween ColorTo(Engine::Graphic& graphic, Engine::Color color, float duration);
// Uniform scale (v, v, v) from the x of the local scale.
Engine::Tween ScaleTo(Engine::Node& node, float scale, float duration, LayoutPass layout);
// The rect's height along the vertical axis with its current anchors.
Engine::Tween HeightTo(Engine::Node& node, float height, float duration);
// Fill amount; the end value is clamped to 0..1 first.
Engine::Tween FillAmountTo(Engine::Image& image, float amount, float duration);
// The x of the local position (the pivot in the parent's space), y kept.
Engine::Tween LocalMoveXTo(Engine::Node& node, float x, float duration, LayoutPass layout);

} // namespace Tamarind::TweenShortcuts
