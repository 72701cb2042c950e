#pragma once
// Small operations on scene objects and their rect transforms that views
// would otherwise repeat: sizing with the current anchors, clearing a
// container, switching all of an object's components, and laying a rect
// over its parent.

#include <span>

namespace Tamarind::Engine {
class Node;
class RectTransform;
} // namespace Tamarind::Engine

namespace Tamarind::Extensions {

struct TransformExtensions {
    // Width x and height y, each along its axis with the current anchors.
    static void SetSize(Engine::Node& node, float x, float y);
    // Every child is destroyed at the end of the frame.
    static void DestroyChildren(Engine::Node& node);
};

struct SceneObjectExtensions {
    static void SetSizeWithCurrentAnchors(Engine::RectTransform& rect, float x, float y);
    static void EnableAllBehaviors(Engine::Node& node);
    static void DisableAllBehaviors(Engine::Node& node);
    static void EnableAllBehaviors(std::span<Engine::Node* const> nodes);
    static void DisableAllBehaviors(std::span<Engine::Node* const> nodes);
    // Makes parent the node's parent with the node over it: pivot and anchors
    // at the centre, the parent's size, and the node's pivot on the parent's
    // position (its pivot point in canvas space).
    static void SetAndStretchToParentSize(Engine::Node& node, Engine::Node& parent);
};

} // namespace Tamarind::Extensions
