/*
 * Measures and places children in a row or column, with the alignment arithmetic that the grid
 * shares. One body serves both directions: each axis is either along the line, where child sizes
 * and spacing add up, or across it, where the largest child decides. Calculate gathers the totals,
 * and ArrangeAxis compares them with the group's current size to shrink, stretch or align the
 * children. Both get child sizes from ChildSizes, so the totals and the slots handed out agree.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/Node.h"

#include <algorithm>

namespace Tamarind::Engine {

// Relies on the enum listing three columns per row, from the top down. MiddleRight is 5, so 5 % 3
// = 2 gives 1 horizontally and 5 / 3 = 1 gives 0.5 vertically. Reordering Alignment breaks this.
float LayoutGroup::AlignmentFraction(int axis) const
{
    int index = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

// Shares the unused room by the alignment. With size 200, padding 10 on both sides, 100 required
// and centring, the start is 10 + (200 - 100 - 20) * 0.5 = 50.
float LayoutGroup::StartOffset(int axis, float required) const
{
    float size = axis == 0 ? Rect().Size().x : Rect().Size().y;
    float paddingStart = axis == 0 ? padding.left : padding.top;
    float paddingTotal = axis == 0 ? padding.Horizontal() : padding.Vertical();
    return paddingStart + (size - required - paddingTotal) * AlignmentFraction(axis);
}

AxisSizes HorizontalOrVerticalLayoutGroup::ChildSizes(LayoutPass& pass, Node& child, int axis) const
{
    AxisSizes s;
    if (controlSize[axis]) {
        s = pass.Measure(child).axis[axis];
        s.preferred = std::max(s.min, s.preferred);
    } else {
        // A child the group does not size counts with the size it has.
        float current = axis == 0 ? child.Rect().Size().x : child.Rect().Size().y;
        s = {current, current, 0};
    }
    if (forceExpand[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Calculate(LayoutPass& pass)
{
    LayoutSizes result;
    const auto& children = pass.LayoutChildren(GetNode());
    for (int axis = 0; axis < 2; ++axis) {
        float pad = axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical();
        // True for the axis at right angles to the line: the height of a row, the width of a
        // column.
        bool across = isVertical != (axis == 1);
        AxisSizes total{pad, pad, 0};
        for (auto* child : children) {
            auto s = ChildSizes(pass, *child, axis);
            if (across) {
                total.min = std::max(total.min, s.min + pad);
                total.preferred = std::max(total.preferred, s.preferred + pad);
                total.flexible = std::max(total.flexible, s.flexible);
            } else {
                total.min += s.min + spacing;
                total.preferred += s.preferred + spacing;
                total.flexible += s.flexible;
            }
        }
        if (!across && !children.empty()) {
            // The loop added a spacing for each child, but n children have n - 1 gaps.
            total.min -= spacing;
            total.preferred -= spacing;
        }
        total.preferred = std::max(total.min, total.preferred);
        result.axis[axis] = total;
    }
    return result;
}

void HorizontalOrVerticalLayoutGroup::Arrange(LayoutPass& pass)
{
    // Calculate is called rather than Measure, so these totals come from the children alone,
    // without a LayoutElement on this node overriding them.
    auto own = Calculate(pass);
    ArrangeAxis(pass, 0, own);
    ArrangeAxis(pass, 1, own);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAxis(LayoutPass& pass, int axis, const LayoutSizes& own)
{
    auto children = pass.LayoutChildren(GetNode()); // a copy: it may be reversed
    if (reverse) std::reverse(children.begin(), children.end());
    float size = axis == 0 ? Rect().Size().x : Rect().Size().y;
    float pad = axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical();
    float paddingStart = axis == 0 ? GetPadding().left : GetPadding().top;
    float fraction = AlignmentFraction(axis);
    bool across = isVertical != (axis == 1);

    if (across) {
        float inner = size - pad;
        for (auto* child : children) {
            auto s = ChildSizes(pass, *child, axis);
            // A flexible child fills the inner room; another stops at its preferred size. With
            // size 200, inner 180, min 50 and preferred 100, that is 180 or 100. std::clamp needs
            // its lower bound not above the upper, which ChildSizes ensures by raising preferred
            // to min.
            float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(s.min, size) : s.preferred);
            if (controlSize[axis]) {
                pass.SetChildAlongAxis(*child, axis, StartOffset(axis, required), required);
            } else {
                float current = axis == 0 ? child->Rect().Size().x : child->Rect().Size().y;
                pass.SetChildPositionAlongAxis(*child, axis, StartOffset(axis, current));
            }
        }
        return;
    }

    const auto& total = own.axis[axis];
    float position = paddingStart;
    float flexMultiplier = 0, minToPreferred = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        // The total includes padding and StartOffset adds it again, so it is taken off first.
        // Alignment matters along the line only when no child is flexible, as otherwise the
        // surplus is all handed out.
        if (total.flexible == 0) position = StartOffset(axis, total.preferred - pad);
        else flexMultiplier = surplus / total.flexible;
    }
    // Short of room the children shrink from preferred towards their minimum.
    if (total.min != total.preferred) minToPreferred = Clamp01((size - total.min) / (total.preferred - total.min));
    else minToPreferred = 1;
    for (auto* child : children) {
        auto s = ChildSizes(pass, *child, axis);
        float slot = Lerp(s.min, s.preferred, minToPreferred) + s.flexible * flexMultiplier;
        if (controlSize[axis]) {
            pass.SetChildAlongAxis(*child, axis, position, slot);
        } else {
            float current = axis == 0 ? child->Rect().Size().x : child->Rect().Size().y;
            // A child that keeps its size is aligned inside its slot, and the next child still
            // starts after the whole slot.
            pass.SetChildPositionAlongAxis(*child, axis, position + (slot - current) * fraction);
        }
        position += slot + spacing;
    }
}

} // namespace Tamarind::Engine
