#pragma once
// Layout groups place and size the active children of their node.
//
// HorizontalLayoutGroup and VerticalLayoutGroup put the children in a row or
// a column; GridLayoutGroup in cells of one size. All have padding, spacing
// and a child alignment (where the children sit when they do not fill the
// group). Children are placed from the group's top-left corner: their
// anchors are moved there. The layout system applies them every frame.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/layout/LayoutPass.h"

namespace Tamarind::Engine {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
public:
    const Padding& GetPadding() const { return padding; }
    void SetPadding(Padding p) { padding = p; }
    Alignment ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(Alignment a) { childAlignment = a; }

    // The group's own sizes, from its children.
    virtual LayoutSizes Calculate(LayoutPass& pass) = 0;
    // Places the children inside the group's current rectangle.
    virtual void Arrange(LayoutPass& pass) = 0;

protected:
    // 0, 0.5 or 1: where the alignment puts the children along an axis
    // (horizontal from the left, vertical from the top).
    float AlignmentFraction(int axis) const;
    // Where children that need `required` units (padding excluded) start.
    float StartOffset(int axis, float required) const;

private:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float s) { spacing = s; }
    // Whether the group sets its children's width and height (else they keep theirs).
    bool ChildControlWidth() const { return controlSize[0]; }
    bool ChildControlHeight() const { return controlSize[1]; }
    void SetChildControlSize(bool width, bool height)
    {
        controlSize[0] = width;
        controlSize[1] = height;
    }
    // Whether children share out the room left over (as if flexible 1).
    bool ChildForceExpandWidth() const { return forceExpand[0]; }
    bool ChildForceExpandHeight() const { return forceExpand[1]; }
    void SetChildForceExpand(bool width, bool height)
    {
        forceExpand[0] = width;
        forceExpand[1] = height;
    }
    // Last child first.
    bool ReverseArrangement() const { return reverse; }
    void SetReverseArrangement(bool on) { reverse = on; }

    LayoutSizes Calculate(LayoutPass& pass) override;
    void Arrange(LayoutPass& pass) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : isVertical(vertical) {}

private:
    AxisSizes ChildSizes(LayoutPass& pass, Node& child, int axis) const;
    void ArrangeAxis(LayoutPass& pass, int axis, const LayoutSizes& own);

    bool isVertical;
    float spacing = 0;
    bool controlSize[2] = {true, true};
    bool forceExpand[2] = {true, true};
    bool reverse = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace Tamarind::Engine
