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

template <class T>
T* Enabled(const Node& node)
{
    for (auto* c : node.GetComponents<T>())
        if (c->IsEnabled()) return c;
    return nullptr;
}

void Override(float& value, float wanted)
{
    if (wanted >= 0) value = wanted;
}

} // namespace

std::vector<Node*> LayoutPass::LayoutChildren(const Node& node)
{
    std::vector<Node*> out;
    for (auto& child : node.Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        if (auto* e = Enabled<LayoutElement>(*child); e && e->IgnoreLayout()) continue;
        out.push_back(child.get());
    }
    return out;
}

const LayoutSizes& LayoutPass::Measure(Node& node)
{
    if (auto it = sizes.find(&node); it != sizes.end()) return it->second;
    LayoutSizes s;
    if (auto* group = Enabled<LayoutGroup>(node)) {
        s = group->Calculate(*this);
    } else {
        for (auto* g : node.GetComponents<Graphic>()) {
            if (!g->IsEnabled()) continue;
            Vec2 preferred = g->PreferredSize();
            s.axis[0].preferred = std::max(s.axis[0].preferred, preferred.x);
            s.axis[1].preferred = std::max(s.axis[1].preferred, preferred.y);
        }
    }
    if (auto* e = Enabled<LayoutElement>(node)) {
        Override(s.axis[0].min, e->MinWidth());
        Override(s.axis[1].min, e->MinHeight());
        Override(s.axis[0].preferred, e->PreferredWidth());
        Override(s.axis[1].preferred, e->PreferredHeight());
        Override(s.axis[0].flexible, e->FlexibleWidth());
        Override(s.axis[1].flexible, e->FlexibleHeight());
    }
    for (auto& a : s.axis) a.preferred = std::max(a.min, a.preferred);
    return sizes.emplace(&node, s).first->second;
}

void LayoutPass::Run(Node& root)
{
    sizes.clear();
    Fit(root);
    Arrange(root);
}

void LayoutPass::Fit(Node& node)
{
    if (!node.ActiveInHierarchy()) return;
    for (auto& child : node.Children()) Fit(*child);
    auto* fitter = Enabled<ContentSizeFitter>(node);
    if (!fitter) return;
    for (int axis = 0; axis < 2; ++axis) {
        auto mode = fitter->Fit(axis);
        if (mode == ContentSizeFitter::FitMode::Unconstrained) continue;
        // A grid's height follows its width: measure again after each axis.
        sizes.erase(&node);
        const auto& s = Measure(node).axis[axis];
        SetSize(node, axis, mode == ContentSizeFitter::FitMode::MinSize ? s.min : s.preferred);
    }
    sizes.erase(&node);
}

void LayoutPass::Arrange(Node& node)
{
    if (!node.ActiveInHierarchy()) return;
    if (auto* group = Enabled<LayoutGroup>(node)) group->Arrange(*this);
    for (auto& child : node.Children()) Arrange(*child);
}

void LayoutPass::SetChildAlongAxis(Node& child, int axis, float position, float size)
{
    auto& r = child.Rect();
    Vec2 min = r.AnchorMin(), max = r.AnchorMax(), delta = r.SizeDelta(), anchored = r.AnchoredPosition();
    Vec2 pivot = r.Pivot();
    At(min, axis) = At(max, axis) = axis == 0 ? 0.0f : 1.0f;
    At(delta, axis) = size;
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
    At(delta, axis) = size - At(span, axis);
    if (delta == r.SizeDelta()) return;
    r.SetSizeDelta(delta);
    changed = true;
}

} // namespace Tamarind::Engine
