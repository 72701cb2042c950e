/*
 * Applies small layout and switching operations to nodes through their rect transforms and
 * component lists. The enabling and disabling functions share SwitchAll(), which handles one
 * node's list at a time.
 */
#include "core/extensions/TransformExtensions.h"

#include "engine/Node.h"

namespace Tamarind::Extensions {

using namespace Engine;

void TransformExtensions::SetSize(Node& node, float x, float y) { node.Rect().SetSize({x, y}); }

void TransformExtensions::DestroyChildren(Node& node)
{
    for (auto& child : node.Children()) child->Destroy();
}

void SceneObjectExtensions::SetSizeWithCurrentAnchors(RectTransform& rect, float x, float y) { rect.SetSize({x, y}); }

namespace {
void SwitchAll(Node& node, bool on)
{
    for (auto& c : node.Components()) c->SetEnabled(on);
}
} // namespace

void SceneObjectExtensions::EnableAllBehaviors(Node& node) { SwitchAll(node, true); }
void SceneObjectExtensions::DisableAllBehaviors(Node& node) { SwitchAll(node, false); }

void SceneObjectExtensions::EnableAllBehaviors(std::span<Node* const> nodes)
{
    // Null entries are skipped, so a list may have gaps.
    for (auto* n : nodes)
        if (n) SwitchAll(*n, true);
}

void SceneObjectExtensions::DisableAllBehaviors(std::span<Node* const> nodes)
{
    for (auto* n : nodes)
        if (n) SwitchAll(*n, false);
}

void SceneObjectExtensions::SetAndStretchToParentSize(Node& node, Node& parent)
{
    // Nothing is changed when the parent is the node itself or lies below it.
    if (&node == &parent || parent.IsChildOf(node)) return; // would make a loop
    Vec2 target = parent.Rect().Position();
    node.SetParent(parent);
    node.Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetSizeDelta(parent.Rect().Size());
    // Comes after the pivot is set, because the position given here is where the pivot point goes.
    node.Rect().SetPosition(target);
}

} // namespace Tamarind::Extensions
