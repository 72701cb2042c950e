/*
 * Runs the layout in two walks over a subtree: Fit sizes nodes from their content, children before
 * parents, then Arrange lets each group place its children, parents before children. Both share a
 * table with one entry per node that holds its components, its child list and its measured sizes.
 * Groups call back into the pass to measure children and to write positions. Each write compares
 * first, so the changed flag stays false once the layout has settled.
 */
#include "engine/ui/layout/LayoutPass.h"

#include "engine/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

namespace Tamarind::Engine {

namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

void Override(float& value, float wanted)
{
    // Zero is a real request and replaces the value; only negative values leave it alone.
    if (wanted >= 0) value = wanted;
}

} // namespace

LayoutPass::NodeInfo& LayoutPass::Info(const Node& node)
{
    auto [it, inserted] = infos.try_emplace(&node);
    NodeInfo& info = it->second;
    // An existing entry is returned as it stands, so components added or disabled during a run are
    // not noticed until the next Run clears the table.
    if (!inserted) return info;
    for (auto& c : node.Components()) {
        if (!c->IsEnabled() || c->IsDestroyed()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get())) {
            Vec2 p = g->PreferredSize();
            // Graphics are combined by their largest size per axis, whereas for the other kinds
            // the first enabled component wins.
            info.preferred = {std::max(info.preferred.x, p.x), std::max(info.preferred.y, p.y)};
        } else if (auto* group = dynamic_cast<LayoutGroup*>(c.get())) {
            if (!info.group) info.group = group;
        } else if (auto* fitter = dynamic_cast<ContentSizeFitter*>(c.get())) {
            if (!info.fitter) info.fitter = fitter;
        } else if (auto* element = dynamic_cast<LayoutElement*>(c.get())) {
            if (!info.element) info.element = element;
        }
    }
    return info;
}

const std::vector<Node*>& LayoutPass::LayoutChildren(const Node& node)
{
    NodeInfo& info = Info(node);
    if (info.hasChildren) return info.layoutChildren;
    info.hasChildren = true;
    std::vector<Node*> out;
    for (auto& child : node.Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        if (auto* e = Info(*child).element; e && e->IgnoreLayout()) continue;
        out.push_back(child.get());
    }
    // Entries of the table stay put while it grows, so info is still valid.
    info.layoutChildren = std::move(out);
    return info.layoutChildren;
}

const LayoutSizes& LayoutPass::Measure(Node& node)
{
    NodeInfo& info = Info(node);
    if (info.measured) return info.sizes;
    LayoutSizes s;
    LayoutElement* e = info.element;
    if (auto* group = info.group) {
        s = group->Calculate(*this);
    } else {
        s.axis[0].preferred = info.preferred.x;
        s.axis[1].preferred = info.preferred.y;
    }
    if (e) {
        Override(s.axis[0].min, e->MinWidth());
        Override(s.axis[1].min, e->MinHeight());
        Override(s.axis[0].preferred, e->PreferredWidth());
        Override(s.axis[1].preferred, e->PreferredHeight());
        Override(s.axis[0].flexible, e->FlexibleWidth());
        Override(s.axis[1].flexible, e->FlexibleHeight());
    }
    // Runs after the overrides, as they can push min above preferred: content preferring 50 under
    // a minimum of 80 ends with preferred 80.
    for (auto& a : s.axis) a.preferred = std::max(a.min, a.preferred);
    info.sizes = s;
    info.measured = true;
    return info.sizes;
}

void LayoutPass::Run(Node& root)
{
    infos.clear();
    changed = false;
    Fit(root);
    Arrange(root);
}

void LayoutPass::Fit(Node& node)
{
    if (!node.ActiveInHierarchy()) return;
    // Children go first because a group counts a child it does not control at its current size,
    // which must already be fitted.
    for (auto& child : node.Children()) Fit(*child);
    auto* fitter = Info(node).fitter;
    if (!fitter) return;
    for (int axis = 0; axis < 2; ++axis) {
        auto mode = fitter->Fit(axis);
        if (mode == ContentSizeFitter::FitMode::Unconstrained) continue;
        // A grid's height follows its width: measure again after each axis.
        Info(node).measured = false;
        // Axis 0 is applied before axis 1 is measured, so a height that depends on width sees the
        // new width.
        const auto& s = Measure(node).axis[axis];
        SetSize(node, axis, mode == ContentSizeFitter::FitMode::MinSize ? s.min : s.preferred);
    }
    // The last measurement was taken before its own SetSize. If only the width is fitted, a grid's
    // cached height still belongs to the old width, and a parent would use it.
    Info(node).measured = false;
}

void LayoutPass::Arrange(Node& node)
{
    if (!node.ActiveInHierarchy()) return;
    // The group must place its children before the recursion, since each child's own group
    // arranges within the size it is given here.
    if (auto* group = Info(node).group) group->Arrange(*this);
    for (auto& child : node.Children()) Arrange(*child);
}

void LayoutPass::SetChildAlongAxis(Node& child, int axis, float position, float size)
{
    auto& r = child.Rect();
    Vec2 min = r.AnchorMin(), max = r.AnchorMax(), delta = r.SizeDelta(), anchored = r.AnchoredPosition();
    Vec2 pivot = r.Pivot();
    // Both anchors collapse onto the parent's left or top edge, so the size delta is the full size
    // and the position is measured from that edge.
    At(min, axis) = At(max, axis) = axis == 0 ? 0.0f : 1.0f;
    At(delta, axis) = size;
    // The anchored position locates the pivot, and y points up. With position 10, size 50 and
    // pivot 0.5, x is 10 + 25 = 35 and y is -10 - 25 = -35.
    At(anchored, axis) = axis == 0 ? position + size * pivot.x : -position - size * (1 - pivot.y);
    if (min == r.AnchorMin() && max == r.AnchorMax() && delta == r.SizeDelta() && anchored == r.AnchoredPosition())
        return;
    r.SetAnchors(min, max).SetSizeDelta(delta).SetAnchoredPosition(anchored);
    changed = true;
}

void LayoutPass::SetChildPositionAlongAxis(Node& child, int axis, float position)
{
    Vec2 size = child.Rect().Size();
    SetChildAlongAxis(child, axis, position, At(size, axis));
}

void LayoutPass::SetSize(Node& node, int axis, float size)
{
    Vec2 parentSize = node.Parent() ? node.Parent()->Rect().Size() : Vec2{};
    auto& r = node.Rect();
    Vec2 delta = r.SizeDelta();
    Vec2 span = (r.AnchorMax() - r.AnchorMin()).Scale(parentSize);
    // The size delta is added to the span between the anchors: with anchors 0 and 1 in a parent
    // 300 wide, a width of 200 needs a delta of -100. Without a parent the span is zero and the
    // delta is the size itself.
    At(delta, axis) = size - At(span, axis);
    if (delta == r.SizeDelta()) return;
    r.SetSizeDelta(delta);
    changed = true;
}

} // namespace Tamarind::Engine
