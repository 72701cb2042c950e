/*
 * Answers each question by walking up the parent links afresh, with alpha and scale starting at
 * the node itself and mask clipping at its parent.
 */
#include "engine/render/Visibility.h"

#include "engine/Node.h"
#include "engine/ui/Graphic.h"

namespace Tamarind::Engine::Visibility {

float AccumulatedAlpha(const Node& node)
{
    if (!node.ActiveInHierarchy()) return 0;
    float alpha = 1;
    for (const Node* n = &node; n; n = n->Parent()) {
        bool stop = false;
        for (auto* group : n->GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) continue;
            alpha *= group->Alpha();
            // Noted here and acted on after the inner loop, so other groups on the same node still
            // count: alphas 0.5 and 0.4 give 0.2 even when the first ignores its parents.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) break;
    }
    return alpha;
}

bool IsFullyTransparent(const Node& node) { return AccumulatedAlpha(node) <= 0; }

bool IsScaledToNothing(const Node& node)
{
    for (const Node* n = &node; n; n = n->Parent()) {
        auto s = n->Rect().LocalScale();
        if (s.x == 0 || s.y == 0) return true;
    }
    return false;
}

PixelRect DrawnRect(const Node& node, const ScreenMetrics& metrics)
{
    auto r = metrics.CanvasToPixel(node.Rect().WorldBounds());
    return {r.x, r.y, r.width, r.height};
}

std::optional<PixelRect> MaskClip(const Node& node, const ScreenMetrics& metrics)
{
    std::optional<PixelRect> clip;
    for (const Node* n = node.Parent(); n; n = n->Parent()) {
        auto* mask = n->GetComponent<RectMask>();
        if (!mask || !mask->IsEnabled()) continue;
        auto r = DrawnRect(*n, metrics);
        // The first enabled mask sets the clip and later ones narrow it. No value means no such
        // mask was found, which differs from an intersection without area.
        clip = clip ? clip->Intersect(r) : r;
    }
    return clip;
}

} // namespace Tamarind::Engine::Visibility
