#pragma once
// LayoutPass: one run of the layout over a subtree, and the sizes it asks of
// each node. Sizes are computed once per run and kept, so a deep tree is
// measured in one walk. A pass may be run again (its tables are reused).
//
// A node's sizes along an axis: the least it can take, what it would like,
// and its share of any room left over (flexible). They come from the node's
// layout group if it has one, else from its graphics' preferred sizes, and
// a LayoutElement overrides any of them.

#include "engine/Math.h"

#include <unordered_map>
#include <vector>

namespace Tamarind::Engine {

class Node;
class Graphic;
class LayoutGroup;
class ContentSizeFitter;
class LayoutElement;

struct AxisSizes {
    float min = 0, preferred = 0, flexible = 0;
};

struct LayoutSizes {
    AxisSizes axis[2]; // 0 horizontal, 1 vertical
};

class LayoutPass {
public:
    // Applies the size fitters from the leaves up, then arranges every layout
    // group from the top down.
    void Run(Node& root);

    const LayoutSizes& Measure(Node& node);
    // The active children a layout group arranges (LayoutElement::IgnoreLayout left out).
    const std::vector<Node*>& LayoutChildren(const Node& node);
    // Whether this pass moved or resized anything.
    bool Changed() const { return changed; }

    // Places a child from the parent's top-left corner along one axis.
    void SetChildAlongAxis(Node& child, int axis, float position, float size);
    void SetChildPositionAlongAxis(Node& child, int axis, float position);
    // Sets the node's size along an axis, keeping its anchors.
    void SetSize(Node& node, int axis, float size);

private:
    // The layout components of a node, looked up once a pass: a pass over a
    // big tree is mostly the looking up.
    struct NodeInfo {
        LayoutGroup* group = nullptr;
        ContentSizeFitter* fitter = nullptr;
        LayoutElement* element = nullptr;
        Vec2 preferred; // largest preferred size of its graphics
        bool hasChildren = false;
        std::vector<Node*> layoutChildren;
        bool measured = false;
        LayoutSizes sizes;
    };
    NodeInfo& Info(const Node& node);
    void Fit(Node& node);
    void Arrange(Node& node);

    std::unordered_map<const Node*, NodeInfo> infos;
    bool changed = false;
};

} // namespace Tamarind::Engine
