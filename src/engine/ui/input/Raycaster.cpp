/*
 * Finds the graphic under a canvas point by walking the node tree once, depth first, keeping the
 * best candidate so far. Sorting order and group state are passed down by value, so a node's
 * settings reach its own subtree and not its siblings. The best hit and the running index sit in
 * one Walk shared by reference across the recursion. Contains decides both mask clipping and the
 * hit itself.
 */
#include "engine/ui/input/Raycaster.h"

#include "engine/Node.h"
#include "engine/ui/Graphic.h"

#include <cmath>

namespace Tamarind::Engine::Raycaster {

namespace {

// Below this determinant a node is treated as scaled to nothing.
constexpr float DegenerateScale = 1e-9f;

struct Walk {
    Vec2 point;
    Graphic* best = nullptr;
    int bestOrder = 0;
    long bestIndex = -1;
    long index = 0;
};

struct GroupState {
    float alpha = 1;
    bool blocks = true;
};

void Visit(Node& node, Walk& walk, int order, GroupState group)
{
    if (!node.ActiveInHierarchy()) return;
    if (auto* canvas = node.GetComponent<Canvas>(); canvas && canvas->IsEnabled() && canvas->OverrideSorting())
        order = canvas->SortingOrder();
    for (auto* g : node.GetComponents<CanvasGroup>()) {
        if (!g->IsEnabled()) continue;
        // The reset comes before this group's own values are applied, so those still count: below
        // a parent at alpha 0, a group at alpha 0.5 that ignores its parents ends at 0.5.
        if (g->IgnoreParentGroups()) group = {};
        group.alpha *= g->Alpha();
        group.blocks = group.blocks && g->BlocksRaycasts();
    }
    if (auto* mask = node.GetComponent<RectMask>(); mask && mask->IsEnabled() && !Contains(node, walk.point)) return;

    // A blocked subtree is still walked: a group below may ignore its parents.
    bool takesInput = group.blocks && group.alpha > 0;
    for (auto& c : node.Components()) {
        if (!takesInput) break;
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (!graphic || !graphic->IsActive() || !graphic->RaycastTarget()) continue;
        long index = walk.index++;
        if (!Contains(node, walk.point)) continue;
        // A higher order beats any index: order 1, index 3 wins over order 0, index 9. At equal
        // order the graphic visited later wins.
        if (!walk.best || order > walk.bestOrder || (order == walk.bestOrder && index > walk.bestIndex)) {
            walk.best = graphic;
            walk.bestOrder = order;
            walk.bestIndex = index;
        }
    }
    // Children may be added by handlers later, never during the walk.
    for (auto& child : node.Children()) Visit(*child, walk, order, group);
}

} // namespace

bool Contains(const Node& node, Vec2 canvasPoint)
{
    auto m = node.Rect().WorldMatrix();
    // A matrix with a zero determinant has no inverse, so this test must come before Inverse().
    if (std::fabs(m.a * m.d - m.b * m.c) < DegenerateScale) return false;
    auto r = node.Rect().LocalRect();
    if (r.width <= 0 || r.height <= 0) return false;
    return r.Contains(m.Inverse().Apply(canvasPoint));
}

Vec2 Centre(const Node& node) { return node.Rect().LocalToWorld(node.Rect().LocalRect().Center()); }

Graphic* Raycast(Node& root, Vec2 canvasPoint)
{
    Walk walk{.point = canvasPoint};
    Visit(root, walk, 0, {});
    return walk.best;
}

} // namespace Tamarind::Engine::Raycaster
