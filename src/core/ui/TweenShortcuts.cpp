/*
 * Starts tweens on UI components and nodes through the Tweens library. The fade and colour
 * shortcuts hand over to a ready-made tween; the node shortcuts build one from a getter and a
 * setter. Those lambdas hold a weak reference, not the node, and the tween is linked to the node
 * as well.
 */
#include "core/ui/TweenShortcuts.h"

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/ui/Graphic.h"

namespace Tamarind::TweenShortcuts {

using namespace Engine;

Tween FadeTo(CanvasGroup& group, float alpha, float duration) { return Tweens::Fade(group, alpha, duration); }

Tween FadeTo(Graphic& graphic, float alpha, float duration) { return Tweens::Fade(graphic, alpha, duration); }

Tween ColorTo(Graphic& graphic, Color color, float duration) { return Tweens::Colour(graphic, color, duration); }

Tween ScaleTo(Node& node, float scale, float duration, LayoutPass layout)
{
    // The lambdas can outlive this call, so they look the node up again at every use: a missing
    // node reads as 0 and is not written.
    Ref<Node> ref = node.Weak();
    return Tweens::To(
               [ref] {
                   auto* n = ref.Get();
                   return n ? n->Rect().LocalScale().x : 0.0f;
               },
               [ref, layout = std::move(layout)](float v) {
                   auto* n = ref.Get();
                   if (!n) return;
                   n->Rect().SetLocalScale(v);
                   // Runs after the write, so the pass measures the new scale; an empty function
                   // is skipped.
                   if (layout) layout();
               },
               scale, duration)
        .SetTarget(&node)
        .SetLink(node);
}

Tween HeightTo(Node& node, float height, float duration)
{
    Ref<Node> ref = node.Weak();
    return Tweens::To(
               [ref] {
                   auto* n = ref.Get();
                   return n ? n->Rect().Size().y : 0.0f;
               },
               [ref](float v) {
                   if (auto* n = ref.Get()) n->Rect().SetSize({n->Rect().Size().x, v});
               },
               height, duration)
        .SetTarget(&node)
        .SetLink(node);
}

Tween LocalMoveXTo(Node& node, float x, float duration, LayoutPass layout)
{
    Ref<Node> ref = node.Weak();
    return Tweens::To(
               [ref] {
                   auto* n = ref.Get();
                   return n ? n->Rect().LocalPosition().x : 0.0f;
               },
               [ref, layout = std::move(layout)](float v) {
                   auto* n = ref.Get();
                   if (!n) return;
                   auto& rect = n->Rect();
                   auto anchored = rect.AnchoredPosition();
                   // Turns a local target into an anchored one by adding the distance still to go:
                   // anchored 10, local 110 and v 120 give 20.
                   rect.SetAnchoredPosition({anchored.x + v - rect.LocalPosition().x, anchored.y});
                   if (layout) layout();
               },
               x, duration)
        .SetTarget(&node)
        .SetLink(node);
}

} // namespace Tamarind::TweenShortcuts
